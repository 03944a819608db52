#pragma once

#include "platform/SettingsLocation.h"

namespace tarvoline {

// The program's folder from /proc/self/exe; the per-user folder $XDG_CONFIG_HOME/Tarvoline,
// else ~/.config/Tarvoline.
class XdgSettingsLocation final : public SettingsLocation {
  public:
    std::string programFolder() const override;
    bool fileExists(const std::string& path) const override;
    bool folderTakesNewFiles(const std::string& folder) const override;
    std::string userSettingsFolder() const override;
    bool makeFolders(const std::string& folder) const override;
};

}  // namespace tarvoline
