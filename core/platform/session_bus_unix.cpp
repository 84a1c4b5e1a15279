// Unix desktops: which session bus the toolkit may use, found as libdbus
// finds it, and asked whether it answers.
#include "platform/session_bus.h"

#include "platform/session_bus_address.h"
#include "platform/session_bus_probe.h"

#include <QDBusConnection>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace quiz {

namespace {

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

void connectSessionBus()
{
    QDBusConnection::sessionBus();
}

}  // namespace quiz
