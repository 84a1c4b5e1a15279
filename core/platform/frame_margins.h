#pragma once
// The size of the frame the window manager draws around a window: asked for
// before the window is shown, so that it can be placed by its outer size
// without a visible jump, and learnt after show where the window manager
// would not tell before. Each platform's way is a file of its own,
// frame_margins_<platform>.cpp, which the build chooses; frame_margins_qt.cpp
// serves where Qt's own answer is all there is.

#include <QMargins>

#include <functional>

class QWidget;

namespace quiz {

// Border and title bar widths around the client area, in device-independent
// pixels, as far as the platform tells them before show.
struct FrameBeforeShow {
    QMargins margins;   // zero where the platform cannot tell
    bool told = false;  // false where the frame may still turn out otherwise
};

// The frame the window manager was asked for, taken once, just before show;
// it waits for the answer only where it has not come yet.
using FrameAnswer = std::function<FrameBeforeShow()>;

// Creates the native window, where the widget's geometry puts it, and asks
// for the frame it will get. Asked before the window's controls are built,
// the window manager works the answer out while they are.
FrameAnswer askFrameMargins(QWidget &window);

// Calls `framed` once, from the event loop, with the frame the window manager
// reports when it has framed the window; for windows whose frame was not told
// before show. Never called on platforms that report no frame after show.
void whenFramed(QWidget &window, std::function<void(QMargins)> framed);

// What Qt itself tells of the frame before show, for a native window that
// exists; for platforms, and sessions, without a way of their own.
FrameBeforeShow frameMarginsFromQt(QWidget &window);

}  // namespace quiz
