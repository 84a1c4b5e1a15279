#pragma once
// Which D-Bus session bus the toolkit may use. Qt's screen-reader bridge
// connects to the session bus at start-up; settling the choice first keeps
// a quiz from starting a bus of its own, which would outlive it, and from
// waiting for ever on a bus whose daemon does not answer.

#include <chrono>

namespace quiz {

enum class SessionBusState {
    Used,          // the bus answered, or is left to the toolkit (another transport, or none listening)
    Absent,        // no session bus in this session: none is started
    Unresponsive,  // a bus exists but did not answer in time: it is not used
};

// Looks at the session's bus before the toolkit starts: the address in
// DBUS_SESSION_BUS_ADDRESS, else the user bus in XDG_RUNTIME_DIR. Where there
// is none, or it does not answer within `patience`, the toolkit is given an
// address it will not connect to (so nothing is autolaunched, and nothing
// waits), and an unanswered bus is reported on standard error.
SessionBusState settleSessionBus(std::chrono::milliseconds patience = std::chrono::milliseconds(1500));

// Connects the toolkit to the session bus settled above, the connection the
// screen-reader bridge then takes instead of waiting for its own; from any
// thread, once the application object exists.
void connectSessionBus();

// The address the toolkit is given when it must not use a session bus.
inline constexpr char noSessionBus[] = "disabled:";

}  // namespace quiz
