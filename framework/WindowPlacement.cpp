#include "framework/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QShowEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kelvra {
namespace {

// The border the desktop draws round a window, where it has not framed it yet.
constexpr int kEstimatedBorder = 4;

bool isPlaced(const QWidget* window) {
    if (!window->isWindow())
        return false;
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        break;
    }
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

class WindowPlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget->isWindow() && !static_cast<QShowEvent*>(event)->spontaneous())
                keepInsideScreen(widget);
        }
        return false;
    }
};

} // namespace

QRect placedInside(const QRect& frame, const QRect& available) {
    QRect placed = frame;
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    // The left and top edges win over the right and bottom ones: the title bar and the window's
    // menu stay on the screen.
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

QMargins expectedFrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    return estimatedFrameMargins(window);
}

QMargins estimatedFrameMargins(const QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const int titleBar = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 24);
    return {kEstimatedBorder, titleBar + kEstimatedBorder, kEstimatedBorder, kEstimatedBorder};
}

void keepInsideScreen(QWidget* window) {
    if (!isPlaced(window))
        return;
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins margins = expectedFrameMargins(window);
    // A window that may be resized is given no more than the area holds.
    const QSize room = available.marginsRemoved(margins).size();
    const QSize size = window->size();
    const QSize fitted = size.boundedTo(room).expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    if (fitted != size)
        window->resize(fitted.expandedTo(window->minimumSizeHint().boundedTo(fitted)));
    QRect frame = window->geometry().marginsAdded(margins);
    if (!window->testAttribute(Qt::WA_Moved)) {
        // Where the program gave no position, the desktop places the window; an owned window (the
        // plot of a filter window) is centred on its owner first, and one larger than the area
        // goes to the corner below.
        if (QWidget* owner = window->parentWidget())
            frame.moveCenter(owner->window()->frameGeometry().center());
        else if (frame.width() <= available.width() && frame.height() <= available.height())
            return;
    }
    const QRect placed = placedInside(frame, available);
    const QPoint inner = placed.topLeft() + QPoint(margins.left(), margins.top());
    if (inner == window->geometry().topLeft())
        return;
    // move() takes the outer position of a framed window and the inner one of a window the
    // desktop has not framed yet; the difference of geometry() and pos() covers both.
    window->move(inner - (window->geometry().topLeft() - window->pos()));
}

void installWindowPlacement() {
    static QPointer<WindowPlacement> instance;
    if (!instance && qApp) {
        instance = new WindowPlacement(qApp);
        qApp->installEventFilter(instance);
    }
}

} // namespace kelvra
