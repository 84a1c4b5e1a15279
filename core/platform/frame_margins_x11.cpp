// The X11 way to learn the frame: the window manager tells it when asked, or
// once it has framed the window. Qt drawing on another platform in the same
// build (Wayland, offscreen) gets what Qt itself knows.
#include "platform/frame_margins.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace quiz {

namespace {

// XCB replies are malloc'ed and the caller frees them.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

// Interns the atoms in one round trip to the server.
template <std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t *connection, const std::array<const char *, N> &names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto reply = owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

// Whether the root window's _NET_SUPPORTED, asked for with `cookie`, names
// _NET_REQUEST_FRAME_EXTENTS; with no window manager running, or one that does
// not answer it, waiting for the answer would only wait in vain.
bool windowManagerSupports(xcb_connection_t *connection, xcb_get_property_cookie_t cookie, xcb_atom_t feature)
{
    const auto reply = owned(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// Reads _NET_FRAME_EXTENTS (left, right, top, bottom) if the property is set.
bool readFrameExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents, QMargins &margins)
{
    const auto cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    const auto reply = owned(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return false;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    margins = QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
    return true;
}

xcb_connection_t *xcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The server's pixels to the window's device-independent ones.
QMargins deviceIndependent(const QMargins &margins, const QWidget &window)
{
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(qRound(margins.left() / ratio), qRound(margins.top() / ratio), qRound(margins.right() / ratio),
                    qRound(margins.bottom() / ratio));
}

// On X11 the window manager decides the frame, and tells it only when asked
// with _NET_REQUEST_FRAME_EXTENTS (before mapping) or after it has framed the
// window. The question and whether the window manager answers such questions
// at all are sent together, and neither is waited for until the answer is
// taken: a window manager that does not answer ignores the question.
class FrameQuestion {
public:
    FrameQuestion(QWidget &window, xcb_connection_t *connection)
        : window_(window), connection_(connection), native_(xcb_window_t(window.winId())),
          deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(150))
    {
        const auto [supported, request, extents] = internAtoms<3>(
            connection, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
        request_ = request;
        extents_ = extents;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!screen)
            return;
        supported_ = xcb_get_property(connection, 0, screen->root, supported, XCB_ATOM_ATOM, 0, 4096);
        asked_ = true;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = native_;
        message.type = request;
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }
    FrameQuestion(const FrameQuestion &) = delete;
    FrameQuestion &operator=(const FrameQuestion &) = delete;
    ~FrameQuestion()
    {
        if (asked_)
            xcb_discard_reply(connection_, supported_.sequence);
    }

    // The frame, read as soon as the window manager has set it, within the
    // time it is given from the question on.
    FrameBeforeShow answer()
    {
        if (!asked_)
            return {};
        asked_ = false;
        if (!windowManagerSupports(connection_, supported_, request_))
            return {};
        QMargins margins;
        while (!readFrameExtents(connection_, native_, extents_, margins)) {
            if (std::chrono::steady_clock::now() >= deadline_)
                return {};
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return {deviceIndependent(margins, window_), true};
    }

private:
    QWidget &window_;
    xcb_connection_t *connection_;
    xcb_window_t native_;
    std::chrono::steady_clock::time_point deadline_;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    xcb_get_property_cookie_t supported_{};
    bool asked_ = false;  // and the answer not taken yet
};

// Waits for the window manager to set _NET_FRAME_EXTENTS on the window, which
// it does once it has framed it, and hands the frame on once. Qt already
// listens to the window's property changes; this only looks at them.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameExtentsWatch(QWidget &window, xcb_connection_t *connection, std::function<void(QMargins)> framed)
        : QObject(&window), window_(window), connection_(connection), native_(xcb_window_t(window.winId())),
          framed_(std::move(framed))
    {
        extents_ = internAtoms<1>(connection, {"_NET_FRAME_EXTENTS"})[0];
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameExtentsWatch() override
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (!framed_ || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        QMargins margins;
        if (change->window != native_ || change->atom != extents_ || change->state != XCB_PROPERTY_NEW_VALUE
            || !readFrameExtents(connection_, native_, extents_, margins))
            return false;
        // Moving the window is left to the event loop rather than done in
        // the middle of Qt's event handling.
        QMetaObject::invokeMethod(
            &window_,
            [framed = std::exchange(framed_, {}), margins = deviceIndependent(margins, window_)] { framed(margins); },
            Qt::QueuedConnection);
        deleteLater();
        return false;
    }

private:
    QWidget &window_;
    xcb_connection_t *connection_;
    xcb_window_t native_;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    std::function<void(QMargins)> framed_;
};

}  // namespace

FrameAnswer askFrameMargins(QWidget &window)
{
    window.winId();
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return [&window] { return frameMarginsFromQt(window); };
    auto question = std::make_shared<FrameQuestion>(window, connection);
    return [question] { return question->answer(); };
}

void whenFramed(QWidget &window, std::function<void(QMargins)> framed)
{
    if (xcb_connection_t *connection = xcbConnection())
        new FrameExtentsWatch(window, connection, std::move(framed));
}

}  // namespace quiz
