// The floor Kelvra's start is compared with: a bare Qt window of the main window's size, reporting
// its shown window exactly as Kelvra does.
#include "shell/StartupReport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(393, 282);
    kelvra::reportWhenShown(window);
    return QApplication::exec();
}
