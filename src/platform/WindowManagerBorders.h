#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace platform {

// The borders the window manager keeps around the window now, read from the X
// server, which tells of a change before Qt does; none where the display is
// not X's or the window manager has not told them yet.
std::optional<QMargins> WindowManagerBorders(const QWindow& window);

}
