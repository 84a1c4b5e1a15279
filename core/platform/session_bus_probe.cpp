/*
 * Connects to the socket without blocking, sends the opening of the D-Bus authentication and waits
 * for a reply. One deadline covers both waits, so a slow connection leaves less time for the
 * answer.
 */
#include "platform/session_bus_probe.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quiz {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

Probe probe(const SocketAddress &address, std::chrono::milliseconds patience)
{
    sockaddr_un target{};
    target.sun_family = AF_UNIX;
    const std::size_t offset = address.abstract ? 1 : 0;
    if (address.name.empty() || address.name.size() + offset >= sizeof target.sun_path)
        return Probe::Unreachable;
    std::memcpy(target.sun_path + offset, address.name.data(), address.name.size());
    // An abstract name follows a zero byte and a path ends with one, so n bytes of name count as n
    // + 1 either way.
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + address.name.size()
                                       + (address.abstract ? 0 : 1));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Probe::Unreachable;
    const auto deadline = Clock::now() + patience;
    auto waitFor = [&](short events) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // Less than a millisecond left rounds to zero and ends the wait; a negative timeout
            // would make poll wait for ever.
            if (left.count() <= 0)
                return false;
            pollfd entry{fd, events, 0};
            const int ready = ::poll(&entry, 1, int(left.count()));
            if (ready > 0)
                return true;
            if (ready == 0 || errno != EINTR)
                return false;
        }
    };

    // Stays Silent when the greeting is not sent whole or no reply comes in time.
    Probe result = Probe::Silent;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&target), length) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) {
            ::close(fd);
            return Probe::Unreachable;
        }
        if (!waitFor(POLLOUT)) {
            ::close(fd);
            return Probe::Silent;
        }
        // POLLOUT only says that connecting has ended; SO_ERROR tells whether it succeeded.
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            ::close(fd);
            return Probe::Unreachable;
        }
    }
    static constexpr char greeting[] = "\0AUTH\r\n";
    // The literal's closing zero is left out, the leading one sent: 7 bytes. MSG_NOSIGNAL turns a
    // closed peer into an error instead of SIGPIPE.
    if (::send(fd, greeting, sizeof greeting - 1, MSG_NOSIGNAL) == ssize_t(sizeof greeting - 1) && waitFor(POLLIN)) {
        char reply[64];
        result = ::recv(fd, reply, sizeof reply, 0) > 0 ? Probe::Answered : Probe::Unreachable;
    }
    ::close(fd);
    return result;
}

}  // namespace quiz
