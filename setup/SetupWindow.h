// What the installer's windows share: the caption, fixed border and size, centring, the painted
// vertical gradient of Start and Ends, and the hand-over from one window to the next.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace kelvra::setup {

class SetupWindow : public QWidget {
    Q_OBJECT
public:
    // The size every installer window of the main path shares, so a hand-over keeps it.
    static QSize windowSize();

    // Shows next in the place of this window (same position and size) and closes this one.
    void handOverTo(SetupWindow* next);

protected:
    explicit SetupWindow(const QString& objectName, QWidget* parent = nullptr);

    // Paints one row of colour per pixel: red and green fixed, blue falling from 255 at the top
    // to 0 at the bottom.
    void paintGradient(int red, int green);

    static QFont serifTitleFont(double pointSize);
};

} // namespace kelvra::setup
