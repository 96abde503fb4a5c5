#pragma once

#include <QRect>

class QWidget;

// Top-level windows placed by their frame, the window manager's borders
// included, which the window manager tells only once it has framed a window.
namespace platform {

// The frame moved and shrunk as little as it takes to lie inside the area.
QRect FitInto(const QRect& frame, const QRect& area);

// The window's frame with the window manager's borders as they are now.
QRect FrameGeometry(const QWidget& window);

// Puts the window's frame at the rectangle: at once while the window is
// framed in its normal state, otherwise (hidden, maximised, or borders not
// known yet) as well as it can now and for good when it first is. A later
// placement replaces one that waits.
void PlaceFrame(QWidget& window, const QRect& frame);

// Keeps the window's frame inside the available area of its screen, now when
// the window is framed, otherwise when it first is.
void KeepFrameOnScreen(QWidget& window);

}
