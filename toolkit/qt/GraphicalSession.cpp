#include "toolkit/qt/GraphicalSession.h"

#include <cstdlib>
#include <string_view>

namespace tarvoline {

bool GraphicalSessionAvailable() {
#ifdef _WIN32
    return true;
#else
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // A platform named outright (offscreen, vnc, ...) needs no display server.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::string_view(platform) != "xcb" &&
        std::string_view(platform) != "wayland") {
        return true;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
#endif
}

}  // namespace tarvoline
