/*
 * Finds the help file of the installed language, searching up to three folders, turns a page name
 * into a topic number through the kHelpTopics table, and asks the platform to open the file at
 * that topic. Where the platform reports failure, the built-in viewer shows the same page by name.
 * The folder search takes its folders as arguments, so it runs apart from the process state.
 */
#include "framework/Help.h"

#include "framework/HelpViewer.h"
#include "framework/Language.h"
#include "framework/Platform.h"
#include "kelvra_help_topics.h"
#include "kelvra_install_dirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kelvra {

namespace {

constexpr char kHelpFileName[] = "KelvraHelp.chm";
constexpr char kEnglishHelpFileName[] = "KelvraHelp_en.chm";

} // namespace

QString helpFileName() {
    // Every language other than English gets KelvraHelp.chm.
    return QString::fromLatin1(currentLanguage() == QLatin1String(kEnglish) ? kEnglishHelpFileName : kHelpFileName);
}

QString helpFilePath(const QString& currentFolder, const QString& programFolder) {
    const QString name = helpFileName();
    const QString current = QDir(currentFolder).absoluteFilePath(name);
    // The current folder is searched first and is also what the function returns when no candidate
    // exists.
    QStringList candidates{current};
    if (!programFolder.isEmpty()) {
        const QDir program(programFolder);
        candidates << program.absoluteFilePath(name)
                   << QDir::cleanPath(program.absoluteFilePath(QStringLiteral(KELVRA_DATA_DIR_FROM_BIN_DIR)) +
                                      QLatin1Char('/') + name);
    }
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return current;
}

QString helpFilePath() {
    // Without an application object there is no program folder, so only the current folder is
    // searched.
    const QString programFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return helpFilePath(QDir::currentPath(), programFolder);
}

int helpTopic(const QString& page) {
    for (const HelpTopic& topic : kHelpTopics) {
        // The first entry with this page wins.
        if (page == QLatin1String(topic.page))
            return topic.number;
    }
    return 0;
}

void showHelp(const QString& page) {
    // The fallback viewer gets the page name, not the topic number.
    if (!platform().openHelp(QUrl::fromLocalFile(helpFilePath()), helpTopic(page)))
        HelpViewer::showPage(page);
}

} // namespace kelvra
