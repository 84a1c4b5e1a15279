#include "host/host.h"

#include "platform/frame_margins.h"
#include "widgets/twips_rect.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <functional>

namespace quiz {

void applyStartPosition(QuizWindow &window)
{
    const FormSpec &form = window.form();
    if (form.startPosition != StartPosition::Manual)
        return;
    // setGeometry places the client area, not the frame, as the design wants.
    const Resolution dpi = window.resolution();
    const QPoint clientTopLeft(twipsToPixels(form.designLeft, dpi.x), twipsToPixels(form.designTop, dpi.y));
    window.setGeometry(QRect(clientTopLeft, window.size()));
}

QPoint placementPosition(QSize screen, QSize outer, const PlacementRule &rule, Resolution dpi)
{
    // Computed in single precision and in twips, then rounded to pixels.
    const float twipsPerPixelX = float(1440.0 / dpi.x);
    const float twipsPerPixelY = float(1440.0 / dpi.y);
    const float left = (float(screen.width()) * twipsPerPixelX - float(outer.width()) * twipsPerPixelX) / 2.0f;
    const float top = (float(screen.height()) * twipsPerPixelY - float(outer.height()) * twipsPerPixelY)
                      / rule.verticalDivisor;
    return {int(std::floor(left / twipsPerPixelX + 0.5f)), int(std::floor(top / twipsPerPixelY + 0.5f))};
}

std::function<void()> startPlacement(QuizWindow &window, const PlacementRule &rule)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return [] {};
    // Placing the client area, whose offset from the frame is known, is
    // exact on every platform; how a frame position is honoured varies.
    const auto placeFor = [area = screen->geometry(), size = window.size(), rule,
                           dpi = window.resolution()](QMargins frame) {
        const QPoint frameTopLeft = area.topLeft() + placementPosition(area.size(), size.grownBy(frame), rule, dpi);
        return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size);
    };
    // The native window is made at the place for no frame, so that a window
    // manager that takes only a window's first position still gets it; a
    // frame told before show refines the place before anything is seen.
    window.setGeometry(placeFor(QMargins()));
    return [&window, placeFor, answer = askFrameMargins(window)] {
        const FrameBeforeShow frame = answer();
        // Asked only when it changes: weston's X server takes a move request
        // before show as one to the screen's corner.
        const QRect place = placeFor(frame.margins);
        if (place != window.geometry())
            window.setGeometry(place);
        // Where the window manager would not tell, its frame is known once it
        // has framed the window: one move then, if the frame changes the place.
        if (!frame.told)
            whenFramed(window, [&window, placeFor, place](QMargins framed) {
                const QRect better = placeFor(framed);
                if (better != place)
                    window.setGeometry(better);
            });
    };
}

// Some window managers maximise a window of fixed size anyway (fluxbox from
// its window menu), which leaves it in a corner of an empty frame: it goes
// back to its size and place at once.
void keepUnmaximised(QuizWindow &window)
{
    if (window.form().borderStyle != FormBorderStyle::FixedSingle || !window.windowHandle())
        return;
    // Queued: the widget learns its new state only after the signal.
    QObject::connect(
        window.windowHandle(), &QWindow::windowStateChanged, &window,
        [&window] {
            if (window.windowState() & Qt::WindowMaximized)
                window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
        },
        Qt::QueuedConnection);
}

}  // namespace quiz
