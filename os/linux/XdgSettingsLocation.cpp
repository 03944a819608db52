#include "os/linux/XdgSettingsLocation.h"

#include "os/linux/InstalledCopy.h"
#include "os/linux/LinuxProcessFolders.h"
#include "os/linux/PosixHomeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tarvoline {

std::string XdgSettingsLocation::programFolder() const {
    // Unknown only without /proc; the current folder is then the best guess there is.
    return LinuxProcessFolders().programFolder().value_or(".");
}

bool XdgSettingsLocation::fileExists(const std::string& path) const {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool XdgSettingsLocation::folderTakesNewFiles(const std::string& folder) const {
    if (IsInstalledCopy(folder)) {
        return false;
    }
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string XdgSettingsLocation::userSettingsFolder() const {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return std::string(config) + "/Tarvoline";
    }
    return PosixHomeFolder().locate().value_or("") + "/.config/Tarvoline";
}

bool XdgSettingsLocation::makeFolders(const std::string& folder) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && std::filesystem::is_directory(folder, error);
}

}  // namespace tarvoline
