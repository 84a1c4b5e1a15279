#pragma once
// The size of the frame the window manager will draw around a window, known
// before the window is shown, so that it can be placed by its outer size
// without a visible jump.

#include <QMargins>

class QWidget;

namespace quiz {

// Border and title bar widths around the client area, in device-independent
// pixels; zero where the platform cannot tell.
QMargins frameMarginsBeforeShow(QWidget &window);

}  // namespace quiz
