/*
 * Reads the frame margins Qt reports, zero without a window handle, told either way.
 */
#include "platform/frame_margins.h"

#include <QWidget>
#include <QWindow>

namespace quiz {

FrameBeforeShow frameMarginsFromQt(QWidget &window)
{
    return {window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins(), true};
}

}  // namespace quiz
