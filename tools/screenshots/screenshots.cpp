// Renders the main window, the About window, the file-name dialog, the help viewer, the chart
// window of the line transformer and every calculator window to PNG files in the folder given on
// the command line, for reviewing layouts.
// It renders offscreen; run it once plainly and once with QT_SCALE_FACTOR=2 (files named @2x) to
// see the high-DPI rendering, as `make screenshots` does.
#include "framework/Dialog.h"
#include "framework/HelpViewer.h"
#include "framework/QtPlatform.h"
#include "power/Tvch.h"
#include "shell/Glavnaya.h"
#include "shell/WindowOpener.h"
#include "shell/zast.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void save(QWidget* window, const QString& folder, const QString& name) {
    window->show();
    QApplication::processEvents();
    const QString scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? QStringLiteral("@") + qEnvironmentVariable("QT_SCALE_FACTOR") + "x"
                              : QString();
    window->grab().save(QDir(folder).filePath(name + scale + ".png"));
}

// The offscreen screen is 800 x 800 device pixels, which a scale factor of 2 shrinks to 400 x 400
// logical ones: a maximised window (Pkontur) got a quarter of its room and its capture showed only
// its top-left quarter. The screen grows with the scale, so every window is laid out in the same
// 800 x 800 room at every scale and captured whole.
void offscreenScreenFor(const QTemporaryDir& folder) {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const int side = qRound(800 * qMax(scale, 1.0));
    const QJsonObject screen{{"name", "screenshots"}, {"width", side}, {"height", side}};
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

} // namespace

int main(int argc, char* argv[]) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    const QTemporaryDir screenConfig; // read while the application starts
    offscreenScreenFor(screenConfig);
    QApplication app(argc, argv);

    kelvra::Glavnaya main;
    save(&main, folder, QStringLiteral("Glavnaya"));
    kelvra::zast about;
    save(&about, folder, QStringLiteral("zast"));
    kelvra::Dialog dialog;
    save(&dialog, folder, QStringLiteral("Dialog"));
    kelvra::HelpViewer* help = kelvra::HelpViewer::showPage(QStringLiteral("pkontur.htm"));
    save(help, folder, QStringLiteral("HelpViewer"));
    delete help;
    kelvra::Tvg chart;
    save(&chart, folder, QStringLiteral("Tvg"));

    kelvra::WindowOpener opener;
    int count = 5;
    for (const auto& entry : kelvra::WindowOpener::suiteWindows()) {
        QWidget* window = opener.open(entry.command);
        if (!window)
            continue;
        save(window, folder, window->objectName());
        ++count;
    }
    opener.closeAll();
    std::printf("%d windows rendered to %s\n", count, qPrintable(folder));
    return 0;
}
