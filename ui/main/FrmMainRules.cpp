#include "services/Catalogue.h"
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
    UpdateModeControls(static_cast<NameMode>(index));
    UpdateSeparatorCombo();
}

void FrmMain::UpdateDateOffsetControls() {
    const int index = cmbSetDate.listIndex();
    // With no item selected the field stays as it is.
    if (index < 0 || index >= kDateChoiceCount) {
        return;
    }
    const auto choice = static_cast<DateChoice>(index);
    const bool counted = TakesDayCount(choice);
    txtDate.setEnabled(counted);
    lblDate.setEnabled(counted);
    if (counted) {
        lblDate.setCaption(std::string(CatalogueText(
            "ui/main", choice == DateChoice::DaysBefore ? "lblDate.before" : "lblDate.after")));
    }
}

void FrmMain::UpdateModeControls(NameMode mode) {
    const bool withTime = mode == NameMode::DateTime;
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
