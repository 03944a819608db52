#include "base/Text.h"
#include "settings/ModeMemory.h"
#include "ui/main/FormValues.h"
#include "ui/main/FrmMain.h"
#include "ui/main/OpenFolderPicker.h"
#include "ui/main/RecentPaths.h"

namespace tarvoline {

void FrmMain::wirePathRows() {
    for (int row = 0; row < kRowCount; ++row) {
        ComboBox& path = cmbPath(row);
        path.onDropDown = [this, row] { cmbPathDropDown(row); };
        path.onGotFocus = [this] { optDir(0).setValue(true); };
        path.onValidate = [this, &path] { AddRecentPath(*this, path.text()); };
        cmdDirSearch(row).onClick = [this, row] {
            OpenFolderPicker(*this, row, services_.picker, services_.dialogs);
        };
    }
}

void FrmMain::SwitchModePaths(int newMode) {
    RememberModePaths(1 - newMode);
    RestoreModePaths(newMode);
}

void FrmMain::RememberModePaths(int mode) {
    for (int row = 0; row < kRowCount; ++row) {
        tables_.historyPathText(mode, row) = Trim(cmbPath(row).text());
    }
    for (int option = 0; option < 2; ++option) {
        tables_.historyOptDir(mode, option) = optDir(option).value() ? "True" : "False";
    }
}

void FrmMain::RestoreModePaths(int mode) {
    const auto rows = RememberedRows(tables_, mode);
    for (int row = 0; row < kRowCount; ++row) {
        cmbPath(row).setText(rows[static_cast<std::size_t>(row)]);
    }
    const auto location = RememberedLocation(tables_, mode);
    for (int option = 0; option < 2; ++option) {
        if (const auto selected = location[static_cast<std::size_t>(option)]) {
            optDir(option).setValue(*selected);
        }
    }
}

void FrmMain::cmbPathDropDown(int row) {
    ComboBox& path = cmbPath(row);
    const std::string text = path.text();
    path.clear();
    for (const std::string& entry : lstPath(GetNameMode(*this)).items()) {
        path.addItem(entry);
    }
    path.setText(text);
}

}  // namespace tarvoline
