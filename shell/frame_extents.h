#pragma once
// The window manager's frame around a top-level window on an X11 desktop, as the window manager
// announces it (_NET_FRAME_EXTENTS), in screen pixels. Elsewhere (no X11 connection, no window
// manager) there is none to tell.

#include <QMargins>
#include <optional>

class QWindow;

namespace quorvel::shell {

// The frame as announced now; no value before the window manager has announced one.
std::optional<QMargins> FrameExtents(const QWindow* window);

// Before the window is mapped: asks the window manager what frame it will give the window and
// waits up to `timeoutMs` for the answer. No value when the window manager does not offer that.
std::optional<QMargins> RequestFrameExtents(const QWindow* window, int timeoutMs);

}  // namespace quorvel::shell
