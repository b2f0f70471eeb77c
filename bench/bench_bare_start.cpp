// The floor Kelvra's start is compared with: a bare Qt window of the main window's size, reporting
// its shown window exactly as Kelvra does. With --text it shows one line of text as well, which
// is what the first text of any program costs (the font configuration, a font, its glyphs).
#include "shell/StartupReport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(393, 282);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Расчет радиоэлектронной аппаратуры")));
    kelvra::reportWhenShown(window);
    return QApplication::exec();
}
