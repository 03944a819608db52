#include "os/linux/XdgSettingsLocation.h"

#include "os/linux/InstalledCopy.h"
#include "os/linux/LinuxProcessFolders.h"
#include "os/linux/PosixHomeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tarvoline {

std::string XdgSettingsLocation::programFolder() const {
    if (!programFolder_) {
        // Unknown only without /proc; the current folder is then the best guess there is.
        programFolder_ = LinuxProcessFolders().programFolder().value_or(".");
    }
    return *programFolder_;
}

bool XdgSettingsLocation::fileExists(const std::string& path) const {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool XdgSettingsLocation::folderTakesNewFiles(const std::string& folder) const {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool XdgSettingsLocation::isInstalledCopy(const std::string& programFolder) const {
    if (!installedCopy_ || installedCopy_->first != programFolder) {
        installedCopy_.emplace(programFolder, IsInstalledCopy(programFolder));
    }
    return installedCopy_->second;
}

std::vector<std::string> XdgSettingsLocation::machineDefaultsFolders() const {
    // Relative entries are ignored, as the base-directory rules say; unset or empty is /etc/xdg.
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/etc/xdg";
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        std::string entry = list.substr(start, end - start);
        while (entry.size() > 1 && entry.back() == '/') {
            entry.pop_back();
        }
        if (!entry.empty() && entry[0] == '/') {
            folders.push_back((entry == "/" ? "" : entry) + "/Tarvoline");
        }
        start = end + 1;
    }
    return folders;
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
