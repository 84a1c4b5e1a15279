// Platforms without a way of their own to learn the frame: Qt knows it
// before show, or never.
#include "platform/frame_margins.h"

#include <QWidget>

namespace quiz {

FrameAnswer askFrameMargins(QWidget &window)
{
    window.winId();
    return [&window] { return frameMarginsFromQt(window); };
}

void whenFramed(QWidget &, std::function<void(QMargins)>) {}

}  // namespace quiz
