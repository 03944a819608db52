#include "os/linux/DesktopFileManager.h"

#include <cstdlib>
#include <memory>

#include "os/linux/AbsolutePath.h"
#include "os/linux/FileUri.h"
#include "os/linux/SessionBus.h"

namespace tarvoline {

namespace {

constexpr const char* kFileManager = "org.freedesktop.FileManager1";
// Long enough for the bus to start a file manager that is not running yet.
constexpr int kShowTimeout = 2000;

// True when a file manager took the folder over the bus.
bool ShowOverTheBus(const std::string& folder) {
    const std::unique_ptr<SessionBus> bus = SessionBus::connect();
    if (bus == nullptr || !bus->canReach(kFileManager)) {
        return false;
    }
    BusCall show(kFileManager, "/org/freedesktop/FileManager1", kFileManager, "ShowFolders");
    const char* startup = std::getenv("DESKTOP_STARTUP_ID");
    show.texts({FileUri(AbsolutePath(folder))}).text(startup != nullptr ? startup : "");
    // No answer in time means it was delivered and is still being handled: asking xdg-open as
    // well would show the folder twice.
    return bus->call(show, kShowTimeout).kind != BusReply::Kind::Refused;
}

}  // namespace

void DesktopFileManager::open(const std::string& folder) {
    if (!ShowOverTheBus(folder)) {
        fallback_.open(folder);
    }
}

}  // namespace tarvoline
