// Platforms without D-Bus: there is no session bus to settle.
#include "platform/session_bus.h"

namespace quiz {

SessionBusState settleSessionBus(std::chrono::milliseconds)
{
    return SessionBusState::Absent;
}

void connectSessionBus() {}

}  // namespace quiz
