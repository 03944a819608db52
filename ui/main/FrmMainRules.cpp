#include "ui/main/FormValues.h"
#include "ui/main/FrmMain.h"

namespace tarvoline {

void FrmMain::wireRules() {
    chkAutoNum.onClick = [this] { chkAutoNumClick(); };
    chkKugiriYMD.onClick = [this] {
        if (GetNameMode(*this) == NameMode::DateTime && chkKugiriYMD.checked()) {
            chkKugiriDT.setValue(1);
        }
        UpdateSeparatorCombo();
    };
    chkKugiriHMS.onClick = [this] {
        if (chkKugiriHMS.checked()) {
            chkKugiriDT.setValue(1);
        }
        UpdateSeparatorCombo();
    };
    chkKugiriDT.onClick = [this] { UpdateSeparatorCombo(); };
    chkKugiriAutoNum.onClick = [this] { UpdateSeparatorCombo(); };
    cmbSetDate.onClick = [this] { UpdateDateOffsetControls(); };
    for (int index = 0; index < 2; ++index) {
        OptDateTime(index).onClick = [this, index] { OptDateTimeClick(index); };
    }
}

void FrmMain::chkAutoNumClick() {
    const bool numbering = chkAutoNum.checked();
    txtAutoNum(0).setEnabled(numbering);
    txtAutoNum(1).setEnabled(numbering);
    chkKugiriAutoNum.setEnabled(numbering);
    chkWindowOpen.setEnabled(!numbering);
    UpdateSeparatorCombo();
}

void FrmMain::OptDateTimeClick(int index) {
    if (loadingSettings_) {
        return;
    }
    SwitchModePaths(index);
    UpdateModeControls(index);
    UpdateSeparatorCombo();
}

void FrmMain::UpdateDateOffsetControls() {
    const int choice = cmbSetDate.listIndex();
    if (choice == 0 || choice == 1 || choice == 2) {
        txtDate.setEnabled(false);
        lblDate.setEnabled(false);
    } else if (choice == 3 || choice == 4) {
        txtDate.setEnabled(true);
        lblDate.setEnabled(true);
        lblDate.setCaption(choice == 3 ? "日前" : "日後");
    }
}

void FrmMain::UpdateModeControls(int mode) {
    if (mode != 0 && mode != 1) {
        return;
    }
    const bool withTime = mode == 1;
    cmbTimeFormat.setEnabled(withTime);
    cmbSetDate.setEnabled(!withTime);
    chkKugiriHMS.setEnabled(withTime);
    chkKugiriDT.setEnabled(withTime);
    if (withTime) {
        txtDate.setEnabled(false);
    } else {
        UpdateDateOffsetControls();
    }
}

void FrmMain::UpdateSeparatorCombo() {
    const bool timeSeparators =
        OptDateTime(1).value() && (chkKugiriDT.checked() || chkKugiriHMS.checked());
    const bool numberSeparator = chkAutoNum.checked() && chkKugiriAutoNum.checked();
    cmbKugiri.setEnabled(chkKugiriYMD.checked() || timeSeparators || numberSeparator);
}

}  // namespace tarvoline
