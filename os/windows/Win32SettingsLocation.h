#pragma once

#include "services/SettingsLocation.h"

namespace tarvoline {

// The program's folder from GetModuleFileNameW; the per-user folder %APPDATA%\Tarvoline, for a
// copy installed where its folder takes no new files.
class Win32SettingsLocation final : public SettingsLocation {
  public:
    std::string programFolder() const override;
    bool fileExists(const std::string& path) const override;
    bool folderTakesNewFiles(const std::string& folder) const override;
    std::string userSettingsFolder() const override;
    bool makeFolders(const std::string& folder) const override;
};

}  // namespace tarvoline
