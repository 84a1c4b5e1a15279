// The only Windows-specific code of the window frame: Windows draws the
// frame itself, from the window's style and the screen's DPI, so it knows
// the frame's size before the window is shown.
#include "platform/frame_margins.h"

#include <QWidget>

#include <windows.h>

namespace quiz {

namespace {

FrameBeforeShow frameFromStyle(QWidget &window)
{
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT client{0, 0, 100, 100};
    RECT outer = client;
    const auto style = DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const auto extendedStyle = DWORD(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    if (!AdjustWindowRectExForDpi(&outer, style, FALSE, extendedStyle, GetDpiForWindow(hwnd)))
        return {};
    // Windows counts in the screen's pixels, the window in device-independent ones.
    const qreal ratio = window.devicePixelRatioF();
    return {QMargins(qRound((client.left - outer.left) / ratio), qRound((client.top - outer.top) / ratio),
                     qRound((outer.right - client.right) / ratio), qRound((outer.bottom - client.bottom) / ratio)),
            true};
}

}  // namespace

FrameAnswer askFrameMargins(QWidget &window)
{
    window.winId();
    // Read from the window's style as it is just before show.
    return [&window] { return frameFromStyle(window); };
}

void whenFramed(QWidget &, std::function<void(QMargins)>)
{
    // The frame told before show is the frame the window gets.
}

}  // namespace quiz
