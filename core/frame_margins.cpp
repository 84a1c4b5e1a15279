// Platform-specific code lives here and nowhere else.
#include "frame_margins.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <thread>

#if defined(QUIZ_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace quiz {

#if defined(QUIZ_HAVE_XCB)
namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE comes
    // back only when the request itself fails.
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    // xcb hands over a malloc'ed reply that the caller must release with free, hence the deleter.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads _NET_FRAME_EXTENTS (left, right, top, bottom) if the property is set.
bool readFrameExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents, QMargins &margins)
{
    // The length 4 counts 32-bit units, which is the 16 bytes checked below.
    const auto cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // An unset property still gets a reply, with format 0, so it ends here too and margins stays
    // untouched.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return false;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The property's order differs from that of QMargins (left, top, right, bottom): values 1, 2,
    // 30, 4 become QMargins(1, 30, 2, 4).
    margins = QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
    return true;
}

// On X11 the window manager decides the frame, and tells it only when asked
// with _NET_REQUEST_FRAME_EXTENTS (before mapping) or after it has framed the
// window. Ask, and wait a little for the answer.
bool requestFrameExtents(QWidget &window, QMargins &margins)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return false;
    // winId() creates the native window if there is none yet, so the request can name it before it
    // is shown.
    const auto native = xcb_window_t(window.winId());
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    using namespace std::chrono;
    // A window manager that never answers delays the window by about this long; the property is
    // read before the clock is checked, so extents already set return without a sleep.
    const auto deadline = steady_clock::now() + milliseconds(150);
    while (!readFrameExtents(connection, native, extents, margins)) {
        if (steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    // The extents are in device pixels while Qt's widget geometry is in logical ones: at ratio 2,
    // a top of 56 becomes 28.
    const qreal ratio = window.devicePixelRatioF();
    margins = QMargins(qRound(margins.left() / ratio), qRound(margins.top() / ratio),
                       qRound(margins.right() / ratio), qRound(margins.bottom() / ratio));
    return true;
}

}  // namespace
#endif

QMargins frameMarginsBeforeShow(QWidget &window)
{
#if defined(QUIZ_HAVE_XCB)
    QMargins margins;
    if (requestFrameExtents(window, margins))
        return margins;
#endif
    // Reached without xcb or when the request got no answer. windowHandle() is null until the
    // native window exists, so winId() is called for that effect alone.
    window.winId();
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

}  // namespace quiz
