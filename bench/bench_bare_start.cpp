// Start-up probe of a bare Qt window of the main window's size: the floor Kelvra is compared with.
#include "bench/startup_probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(393, 282);
    return reportWhenShown(window);
}
