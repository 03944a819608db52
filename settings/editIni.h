#pragma once

#include <string>

#include "services/SettingsLocation.h"
#include "settings/APIDec.h"
#include "settings/StoredSettings.h"

namespace tarvoline {

// The settings file: where it is, reading every setting, and writing them back. The file is
// read once, at the first load, and replaced once, atomically, by each save.
class EditIni final {
  public:
    static constexpr const char* kIniFileName = "Tarvoline.ini";

    EditIni(PrivateProfile& profile, SettingsLocation& location);

    // Beside the program when a settings file is there or that folder takes new files;
    // otherwise in the per-user configuration folder, so an installed copy keeps its settings.
    std::string GetIniPath(const std::string& fileName) const;
    [[nodiscard]] StoredSettings LoadSettings(const std::string& fileName);
    // False when the file could not be written; the old file is then left as it was.
    [[nodiscard]] bool SaveSettings(const std::string& fileName, const StoredSettings& settings);

  private:
    PrivateProfile& profile_;
    SettingsLocation& location_;
};

}  // namespace tarvoline
