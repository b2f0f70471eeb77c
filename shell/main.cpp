// Starts Kelvra: installs the desktop platform and shows the main window.
#include "framework/Help.h"
#include "framework/Language.h"
#include "framework/Modules.h"
#include "framework/QtPlatform.h"
#include "framework/WindowPlacement.h"
#include "kelvra_icon_pixels.h"
#include "shell/DeferredIconStyle.h"
#include "shell/FontConfiguration.h"
#include "shell/Glavnaya.h"
#include "shell/StartupReport.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

int main(int argc, char* argv[]) {
    // Read while the application object is made; waited for before the main window needs a font.
    kelvra::FontConfigurationReader fonts;
    QApplication app(argc, argv);
    QApplication::setStyle(new kelvra::DeferredIconStyle);
    kelvra::installLanguage(kelvra::chosenLanguage());
    kelvra::installPlatform(std::make_unique<kelvra::QtPlatform>());
    // Every window the program opens, its own and the plot module's, stays on the screen.
    kelvra::installWindowPlacement();
    // The icon's pixels are compiled in: reading the SVG or a PNG would load the image plug-ins
    // before the main window is shown.
    QIcon icon;
    for (const kelvra::WindowIconImage& image : kelvra::kWindowIconImages)
        icon.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(image.argb), image.size, image.size, QImage::Format_ARGB32)));
    QApplication::setWindowIcon(icon);
    fonts.wait();
    kelvra::Glavnaya glavnaya;
    if (kelvra::startupReportRequested())
        kelvra::reportWhenShown(glavnaya,
                                {{QStringLiteral("help"), kelvra::helpFilePath()},
                                 {QStringLiteral("sound-module"), kelvra::moduleFile(QStringLiteral("kelvra_sound"))},
                                 {QStringLiteral("plot-module"), kelvra::moduleFile(QStringLiteral("kelvra_plot"))}});
    else
        glavnaya.show();
    return QApplication::exec();
}
