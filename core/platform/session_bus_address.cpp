/*
 * Cuts the first entry off a D-Bus address list and, if it is a Unix socket, returns the unescaped
 * value of its first path or abstract key.
 */
#include "platform/session_bus_address.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

namespace quiz {

namespace {

std::string unescape(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Two characters must follow the % and strtol must consume both, or the % is kept as it
        // stands: "%2Fa" becomes "/a", while "%zz" stays unchanged.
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

// The Unix socket of one address entry, if it is one.
std::optional<SocketAddress> unixSocketOf(std::string_view entry)
{
    constexpr std::string_view prefix = "unix:";
    if (entry.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    entry.remove_prefix(prefix.size());
    while (!entry.empty()) {
        const std::size_t comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        // Pairs with other keys are stepped over: "unix:guid=1,path=/a" gives the name "/a", not
        // abstract.
        for (const auto &[key, abstract] :
             {std::pair{std::string_view("path="), false}, std::pair{std::string_view("abstract="), true}}) {
            if (pair.substr(0, key.size()) == key)
                return SocketAddress{unescape(pair.substr(key.size())), abstract};
        }
        if (comma == std::string_view::npos)
            break;
        entry.remove_prefix(comma + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<SocketAddress> firstUnixSocket(std::string_view address)
{
    // Without a ';' find returns npos, and substr then takes the whole address.
    const std::string_view first = address.substr(0, address.find(';'));
    return unixSocketOf(first);
}

}  // namespace quiz
