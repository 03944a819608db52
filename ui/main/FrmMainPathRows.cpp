#include "base/Text.h"
#include "settings/StoredBoolean.h"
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
    for (int row = 0; row < kRowCount; ++row) {
        cmbPath(row).setText(Trim(tables_.historyPathText(mode, row)));
    }
    for (int option = 0; option < 2; ++option) {
        if (const auto selected = ParseStoredBoolean(tables_.historyOptDir(mode, option))) {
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
