// Unix desktops: the session bus is a Unix socket, found as libdbus finds it.
#include "platform/session_bus.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quiz {
namespace {

using Clock = std::chrono::steady_clock;

// A Unix socket address from one entry of a D-Bus address ("unix:path=...",
// "unix:abstract=..."), with the entry's %-escapes undone.
struct SocketAddress {
    std::string name;
    bool abstract = false;
};

std::string unescape(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const char hex[3] = {value[i + 1], value[i + 2], 0};
            char *end = nullptr;
            const long byte = std::strtol(hex, &end, 16);
            if (end == hex + 2) {
                out.push_back(char(byte));
                i += 2;
                continue;
            }
        }
        out.push_back(value[i]);
    }
    return out;
}

std::optional<SocketAddress> unixSocketOf(std::string_view entry)
{
    constexpr std::string_view prefix = "unix:";
    if (entry.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    entry.remove_prefix(prefix.size());
    while (!entry.empty()) {
        const std::size_t comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        for (const auto &[key, abstract] : {std::pair{std::string_view("path="), false},
                                            std::pair{std::string_view("abstract="), true}}) {
            if (pair.substr(0, key.size()) == key)
                return SocketAddress{unescape(pair.substr(key.size())), abstract};
        }
        if (comma == std::string_view::npos)
            break;
        entry.remove_prefix(comma + 1);
    }
    return std::nullopt;
}

// The first Unix socket of an address list ("a;b;c"), which is the one a
// client tries first.
std::optional<SocketAddress> firstUnixSocket(std::string_view address)
{
    const std::string_view first = address.substr(0, address.find(';'));
    return unixSocketOf(first);
}

enum class Probe { Answered, Silent, Unreachable };

// Opens the socket and starts the D-Bus authentication as every client
// does; a live daemon answers at once (with REJECTED and its mechanisms).
Probe probe(const SocketAddress &address, std::chrono::milliseconds patience)
{
    sockaddr_un target{};
    target.sun_family = AF_UNIX;
    const std::size_t offset = address.abstract ? 1 : 0;
    if (address.name.empty() || address.name.size() + offset >= sizeof target.sun_path)
        return Probe::Unreachable;
    std::memcpy(target.sun_path + offset, address.name.data(), address.name.size());
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + address.name.size()
                                       + (address.abstract ? 0 : 1));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Probe::Unreachable;
    const auto deadline = Clock::now() + patience;
    auto waitFor = [&](short events) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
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
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            ::close(fd);
            return Probe::Unreachable;
        }
    }
    static constexpr char greeting[] = "\0AUTH\r\n";
    if (::send(fd, greeting, sizeof greeting - 1, MSG_NOSIGNAL) == ssize_t(sizeof greeting - 1)
        && waitFor(POLLIN)) {
        char reply[64];
        result = ::recv(fd, reply, sizeof reply, 0) > 0 ? Probe::Answered : Probe::Unreachable;
    }
    ::close(fd);
    return result;
}

bool isSocket(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

SessionBusState settleSessionBus(std::chrono::milliseconds patience)
{
    const char *given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string address = given ? given : "";
    if (address.empty()) {
        // libdbus's own fallback: the user bus of a systemd session.
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        const std::string userBus = runtime && *runtime ? std::string(runtime) + "/bus" : std::string();
        if (userBus.empty() || !isSocket(userBus)) {
            // Without a session bus libdbus would autolaunch one through X11
            // (dbus-x11), whose daemon stays until the display closes. A
            // screen reader always comes with the session's bus, so there is
            // no one to reach on a bus this quiz would start.
            ::setenv("DBUS_SESSION_BUS_ADDRESS", noSessionBus, 1);
            return SessionBusState::Absent;
        }
        address = "unix:path=" + userBus;
    }
    const std::optional<SocketAddress> socket = firstUnixSocket(address);
    if (!socket)
        return SessionBusState::Used;  // another transport: the toolkit's business
    switch (probe(*socket, patience)) {
    case Probe::Answered:
    case Probe::Unreachable:  // the toolkit fails at once on its own
        return SessionBusState::Used;
    case Probe::Silent:
        break;
    }
    std::fprintf(stderr, "The session bus does not answer; starting without screen-reader support.\n");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", noSessionBus, 1);
    return SessionBusState::Unresponsive;
}

}  // namespace quiz
