#pragma once
// D-Bus addresses as libdbus reads them, as far as a Unix socket goes.

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// A Unix socket address from one entry of a D-Bus address ("unix:path=...",
// "unix:abstract=..."), with the entry's %-escapes undone.
struct SocketAddress {
    std::string name;
    bool abstract = false;

    friend bool operator==(const SocketAddress &, const SocketAddress &) = default;
};

// The Unix socket of the first entry of an address list ("a;b;c"), which is
// the one a client tries first; nothing when that entry is no Unix socket.
std::optional<SocketAddress> firstUnixSocket(std::string_view address);

}  // namespace quiz
