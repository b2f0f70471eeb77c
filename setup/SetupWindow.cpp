/*
 * The base for installer windows. Each window gets the setup caption and a fixed 480×300 size, is
 * centred on the primary screen and deletes itself when closed. handOverTo replaces one window
 * with the next in the same place. paintGradient and serifTitleFont give Start and Ends their
 * shared look.
 */
#include "setup/SetupWindow.h"

#include "setup/Installer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace kelvra::setup {

SetupWindow::SetupWindow(const QString& objectName, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kSetupCaption));
    setFixedSize(windowSize());
    // With no primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QSize SetupWindow::windowSize() { return {480, 300}; }

void SetupWindow::handOverTo(SetupWindow* next) {
    next->setFixedSize(size());
    next->move(pos());
    next->show();
    // next is shown before this window closes, so a window is always visible. close deletes this
    // window, so nothing may follow it.
    close();
}

void SetupWindow::paintGradient(int red, int green) {
    QPainter painter(this);
    const int width = this->width();
    // The floor of 1 prevents division by zero for a zero height.
    const int height = std::max(1, this->height());
    for (int row = 0; row <= height; ++row) {
        // For example, with height 300, row 150 gives 255 - 38250/300 = 255 - 127 = 128, and row
        // 300 gives 0.
        const int blue = 255 - row * 255 / height;
        // Each band is drawn from one row above to one row below, starting one pixel left of the
        // edge, so neighbouring bands overlap and leave no gaps.
        painter.fillRect(QRect(QPoint(-1, row - 1), QPoint(width, row + 1)), QColor(red, green, blue));
    }
}

QFont SetupWindow::serifTitleFont(double pointSize) {
    // The serif style hint picks a fallback face when Times New Roman is absent.
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace kelvra::setup
