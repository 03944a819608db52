#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/SettingsLocation.h"

namespace tarvoline {

// The program's folder from /proc/self/exe; the per-user folder $XDG_CONFIG_HOME/Tarvoline,
// else ~/.config/Tarvoline; the machine-wide defaults in Tarvoline/ of each $XDG_CONFIG_DIRS
// folder (/etc/xdg). An installed copy keeps no settings beside it, even where the user may
// write there (root in /usr/bin): that folder belongs to the system or to the package, and
// every user of that copy would share the one file.
class XdgSettingsLocation final : public SettingsLocation {
  public:
    std::string programFolder() const override;
    bool fileExists(const std::string& path) const override;
    bool folderTakesNewFiles(const std::string& folder) const override;
    bool isInstalledCopy(const std::string& programFolder) const override;
    std::vector<std::string> machineDefaultsFolders() const override;
    std::string userSettingsFolder() const override;
    bool makeFolders(const std::string& folder) const override;

  private:
    // Neither changes while the program runs, and a run asks for them each time it looks for a
    // settings file or the journal: asked of the system once.
    mutable std::optional<std::string> programFolder_;
    mutable std::optional<std::pair<std::string, bool>> installedCopy_;
};

}  // namespace tarvoline
