#pragma once

#include <string>

#include "services/SettingsLocation.h"
#include "settings/APIDec.h"
#include "settings/HistoryTables.h"
#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// The settings file: where it is, reading every setting into the main window and the per-mode
// tables, and writing them back. The file is read once, at the first load, and replaced once,
// atomically, by each save.
class EditIni final {
  public:
    EditIni(PrivateProfile& profile, SettingsLocation& location);

    // Beside the program when a settings file is there or that folder takes new files;
    // otherwise in the per-user configuration folder, so an installed copy keeps its settings.
    std::string GetIniPath(const std::string& fileName) const;
    void LoadSettings(const std::string& fileName, FrmMainControls& form);
    // False when the file could not be written; the old file is then left as it was.
    bool SaveSettings(const std::string& fileName, const FrmMainControls& form);

    HistoryTables& tables() { return tables_; }
    const HistoryTables& tables() const { return tables_; }

  private:
    PrivateProfile& profile_;
    SettingsLocation& location_;
    HistoryTables tables_;
};

}  // namespace tarvoline
