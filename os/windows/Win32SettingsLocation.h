#pragma once

#include "services/SettingsLocation.h"

namespace tarvoline {

// The file both installers leave beside the program they put in place: a copy with it is an
// installed copy, whatever its folder allows.
inline constexpr const char* kInstalledCopyMarker = "installed-copy.txt";

// The program's folder from GetModuleFileNameW; the per-user folder %APPDATA%\Tarvoline, for an
// installed copy and for one whose folder takes no new files; the machine-wide defaults in
// %ProgramData%\Tarvoline.
class Win32SettingsLocation final : public SettingsLocation {
  public:
    std::string programFolder() const override;
    bool fileExists(const std::string& path) const override;
    bool folderTakesNewFiles(const std::string& folder) const override;
    bool isInstalledCopy(const std::string& programFolder) const override;
    std::vector<std::string> machineDefaultsFolders() const override;
    std::string userSettingsFolder() const override;
    bool makeFolders(const std::string& folder) const override;
};

}  // namespace tarvoline
