// Every top-level window of the program opens inside the available area of its screen (the screen
// less panels and docks), whatever its size, the screen's size and the display scale: a window that
// would reach past an edge is moved in, a resizable window larger than the area shrinks to it, and
// one that still does not fit opens at the area's top-left corner, so its title bar can be reached.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace kelvra {

// Where a window of `frame` (its outer rectangle, title bar and borders included) is placed inside
// `available`: moved the least distance that brings it inside; a frame wider or higher than the
// area starts at the area's left or top edge.
QRect placedInside(const QRect& frame, const QRect& available);

// The frame margins a window will have once the desktop has framed it: the known ones of a framed
// window, else the estimate below.
QMargins expectedFrameMargins(const QWidget* window);
// A title bar and borders as a desktop usually draws them round `window`.
QMargins estimatedFrameMargins(const QWidget* window);

// Places `window` as the header says, on the screen it is on; a window owned by another and not
// placed by the program opens centred on its owner. A window without owner or position that fits
// is left where the desktop puts it. Maximised and full-screen windows, pop-ups and tool tips are
// left alone.
void keepInsideScreen(QWidget* window);

// Installs, once, the application-wide watcher that places every top-level window as it is shown.
void installWindowPlacement();

} // namespace kelvra
