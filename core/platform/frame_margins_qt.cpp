// Platforms without a way of their own to learn the frame: Qt knows it
// before show, or never.
#include "platform/frame_margins.h"

#include <QWidget>

namespace quiz {

FrameBeforeShow frameMarginsBeforeShow(QWidget &window)
{
    window.winId();
    return frameMarginsFromQt(window);
}

void whenFramed(QWidget &, std::function<void(QMargins)>) {}

}  // namespace quiz
