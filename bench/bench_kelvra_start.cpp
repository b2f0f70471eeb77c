// Start-up probe of Kelvra: the program's own start sequence up to the main window shown.
#include "bench/startup_probe.h"
#include "framework/QtPlatform.h"
#include "shell/Glavnaya.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kelvra::installPlatform(std::make_unique<kelvra::QtPlatform>());
    const QString icon = QStringLiteral(":/icons/kelvra.svg");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
    kelvra::Glavnaya glavnaya;
    return reportWhenShown(glavnaya);
}
