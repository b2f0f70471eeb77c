// Starts Kelvra: installs the desktop platform and shows the main window.
#include "framework/Help.h"
#include "framework/QtPlatform.h"
#include "shell/DeferredIconStyle.h"
#include "shell/Glavnaya.h"
#include "shell/StartupReport.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(new kelvra::DeferredIconStyle);
    kelvra::installPlatform(std::make_unique<kelvra::QtPlatform>());
    const QString icon = QStringLiteral(":/icons/kelvra.svg");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
    kelvra::Glavnaya glavnaya;
    if (kelvra::startupReportRequested())
        kelvra::reportWhenShown(glavnaya, {{QStringLiteral("help"), kelvra::helpFilePath()}});
    else
        glavnaya.show();
    return QApplication::exec();
}
