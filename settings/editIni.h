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

    // Where the settings are written: beside a portable program when a settings file is there
    // or that folder takes new files; otherwise, and always for an installed copy, in the
    // per-user configuration folder.
    std::string GetIniPath(const std::string& fileName) const;
    // Where the start reads them: GetIniPath when that file is there. A user without one starts
    // from a file left beside an installed copy, else from the machine-wide defaults; neither
    // is ever written.
    std::string GetReadPath(const std::string& fileName) const;
    [[nodiscard]] StoredSettings LoadSettings(const std::string& fileName);
    // False when the file could not be written; the old file is then left as it was.
    [[nodiscard]] bool SaveSettings(const std::string& fileName, const StoredSettings& settings);

  private:
    PrivateProfile& profile_;
    SettingsLocation& location_;
};

}  // namespace tarvoline
