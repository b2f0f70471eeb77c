// Renders the main window, the About window, the file-name dialog and every calculator window to
// PNG files in the folder given on the command line, for reviewing layouts. Run it once plainly and
// once with QT_SCALE_FACTOR=2 to see the high-DPI rendering.
#include "framework/Dialog.h"
#include "framework/QtPlatform.h"
#include "shell/Glavnaya.h"
#include "shell/WindowOpener.h"
#include "shell/zast.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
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

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    kelvra::Glavnaya main;
    save(&main, folder, QStringLiteral("Glavnaya"));
    kelvra::zast about;
    save(&about, folder, QStringLiteral("zast"));
    kelvra::Dialog dialog;
    save(&dialog, folder, QStringLiteral("Dialog"));

    kelvra::WindowOpener opener;
    int count = 3;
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
