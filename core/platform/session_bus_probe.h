#pragma once
// Whether a D-Bus daemon answers on a Unix socket, asked without libdbus.

#include "platform/session_bus_address.h"

#include <chrono>

namespace quiz {

enum class Probe { Answered, Silent, Unreachable };

// Opens the socket and starts the D-Bus authentication as every client
// does; a live daemon answers at once (with REJECTED and its mechanisms).
// Silent: connected, or connecting, but no answer within `patience`.
Probe probe(const SocketAddress &address, std::chrono::milliseconds patience);

}  // namespace quiz
