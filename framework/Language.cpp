/*
 * Keeps the program's language: a known value from the KELVRA_LANGUAGE variable comes first, then
 * the saved setting, then Russian. installLanguage removes whatever an earlier call installed,
 * loads the compiled-in program translations and Qt's own texts, and records the language that
 * currentLanguage reports. The translators installed are kept in a list, so uninstallLanguage can
 * remove and delete each one.
 */
#include "framework/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace kelvra {

namespace {

constexpr char kLanguageKey[] = "language";

QString& installedLanguage() {
    // Russian until an install names another language.
    static QString language = QString::fromLatin1(kRussian);
    return language;
}

QList<QPointer<QTranslator>>& installedTranslators() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

bool install(QTranslator* translator, bool loaded) {
    // A translator that fails to load or install is deleted at once, so the list holds only
    // installed ones.
    if (loaded && QCoreApplication::installTranslator(translator)) {
        installedTranslators().append(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

QString kelvraSettingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("Kelvra/kelvra.ini");
}

bool isKnownLanguage(const QString& language) {
    return language == QLatin1String(kRussian) || language == QLatin1String(kEnglish);
}

QString chosenLanguage() {
    // Case and surrounding spaces are ignored; an unknown value falls through to the saved
    // setting.
    const QString forced = qEnvironmentVariable("KELVRA_LANGUAGE").trimmed().toLower();
    if (isKnownLanguage(forced))
        return forced;
    const QString saved = QSettings(kelvraSettingsFile(), QSettings::IniFormat).value(kLanguageKey).toString();
    return isKnownLanguage(saved) ? saved : QString::fromLatin1(kRussian);
}

QString currentLanguage() { return installedLanguage(); }

bool installLanguage(const QString& language) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || !isKnownLanguage(language))
        return false;
    uninstallLanguage();
    // Russian needs no program translation and counts as found.
    bool ours = language == QLatin1String(kRussian);
    if (!ours) {
        const QDir compiledIn(QStringLiteral(":/i18n"));
        for (const QString& file : compiledIn.entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")})) {
            auto* translator = new QTranslator(application);
            // install runs before the ||, so every file is loaded even after one has succeeded.
            ours = install(translator, translator->load(compiledIn.filePath(file))) || ours;
        }
    }
    auto* qtTexts = new QTranslator(application);
    // Qt's own texts are optional and do not affect the result.
    install(qtTexts,
            qtTexts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // The language is recorded even when none of its translations loaded.
    installedLanguage() = language;
    return ours;
}

void uninstallLanguage() {
    for (const QPointer<QTranslator>& translator : std::as_const(installedTranslators())) {
        // A translator already deleted elsewhere is skipped.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installedTranslators().clear();
    installedLanguage() = QString::fromLatin1(kRussian);
}

void saveLanguage(const QString& language) {
    if (!isKnownLanguage(language))
        return;
    QSettings settings(kelvraSettingsFile(), QSettings::IniFormat);
    settings.setValue(kLanguageKey, language);
}

} // namespace kelvra
