#include "toolkit/qt/GraphicalSession.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <vector>
#endif

namespace tarvoline {

#ifdef _WIN32
GraphicalSession::GraphicalSession() = default;
GraphicalSession::~GraphicalSession() = default;
void GraphicalSession::release() {}
#else
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A full connection, the handshake and its authorization included, as Qt will make it; null
// when it fails.
xcb_connection_t* ConnectToXServer(const std::string& display) {
    xcb_connection_t* connection = ::xcb_connect(display.c_str(), nullptr);
    if (::xcb_connection_has_error(connection) == 0) {
        return connection;
    }
    ::xcb_disconnect(connection);
    return nullptr;
}

// The compositor's socket: WAYLAND_DISPLAY itself when absolute, else in XDG_RUNTIME_DIR.
bool WaylandReachable(const std::string& display) {
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    const std::string path = display.starts_with('/') ? display : runtime + "/" + display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!path.starts_with('/') || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool reached =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return reached;
}

// The platforms Qt will try, first to last: those QT_QPA_PLATFORM names (a list separated by
// ";", each perhaps with ":options"), else the X11 and the Wayland one.
std::vector<std::string> PlatformsTried() {
    const std::string named = Environment("QT_QPA_PLATFORM");
    if (named.empty()) {
        return {"xcb", "wayland"};
    }
    std::vector<std::string> platforms;
    for (std::size_t start = 0; start <= named.size();) {
        const std::size_t end = std::min(named.find(';', start), named.size());
        const std::string entry = named.substr(start, end - start);
        platforms.push_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return platforms;
}

std::optional<std::string> MissingSession(xcb_connection_t*& held) {
    const std::string x11 = Environment("DISPLAY");
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    std::string unreachable;
    for (const std::string& platform : PlatformsTried()) {
        if (platform == "xcb") {
            if (!x11.empty() && (held = ConnectToXServer(x11)) != nullptr) {
                return std::nullopt;
            }
            if (!x11.empty() && unreachable.empty()) {
                unreachable = x11;
            }
        } else if (platform.starts_with("wayland")) {
            if (!wayland.empty() && WaylandReachable(wayland)) {
                return std::nullopt;
            }
            if (!wayland.empty() && unreachable.empty()) {
                unreachable = wayland;
            }
        } else if (!platform.empty()) {
            // offscreen, vnc, eglfs, ...: nothing to check beforehand.
            return std::nullopt;
        }
    }
    if (unreachable.empty()) {
        return "Tarvoline needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.";
    }
    return "Tarvoline needs a graphical session: the display \"" + unreachable +
           "\" cannot be reached.";
}

}  // namespace

GraphicalSession::GraphicalSession() {
    xcb_connection_t* held = nullptr;
    missing_ = MissingSession(held);
    heldConnection_ = held;
}

GraphicalSession::~GraphicalSession() {
    release();
}

void GraphicalSession::release() {
    if (heldConnection_ != nullptr) {
        ::xcb_disconnect(static_cast<xcb_connection_t*>(heldConnection_));
        heldConnection_ = nullptr;
    }
}
#endif

}  // namespace tarvoline
