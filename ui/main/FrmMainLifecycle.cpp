#include "base/Text.h"
#include "engine/Preview.h"
#include "engine/chkFunction.h"
#include "settings/StoredBoolean.h"
#include "ui/main/FrmMain.h"

namespace tarvoline {

void FrmMain::wireLifecycle() {
    cmdCancel.onClick = [this] { SaveAndExit(); };
    onUnload = [this] { SaveAndExit(); };
    cmdHstClear.onClick = [this] {
        const MessageAnswer answer = services_.engine.messageBoxes.show(
            {"履歴を削除してよろしいですか？", MessageButtons::YesNo, MessageIcon::Question});
        if (answer == MessageAnswer::Yes) {
            ClearHistory();
        }
    };
}

bool FrmMain::Initialize() {
    if (!Load()) {
        return false;
    }
    setLoadingSettings(true);
    services_.settings.LoadSettings(kIniFileName, *this);
    setLoadingSettings(false);
    const int mode = GetNameMode(*this);
    for (int row = 0; row < kRowCount; ++row) {
        cmbPath(row).setText(Trim(tables_.historyPathText(mode, row)));
    }
    for (int option = 0; option < 2; ++option) {
        if (const auto selected = ParseStoredBoolean(tables_.historyOptDir(mode, option))) {
            optDir(option).setValue(*selected);
        }
    }
    UpdateModeControls(mode);
    UpdateSeparatorCombo();
    for (Control* control : controls()) {
        if (control != &lblPreview) {
            control->addChangeObserver([this] { RefreshPreview(); });
        }
    }
    RefreshPreview();
    return true;
}

void FrmMain::RefreshPreview() {
    lblPreview.setCaption(ComposePreview(*this, services_.engine.clock));
}

void FrmMain::ClockTick() {
    if (GetNameMode(*this) == 1) {
        RefreshPreview();
    }
}

void FrmMain::SaveAndExit() {
    // Ending runs once: the close that follows the quit button or an automatic end is no
    // second exit.
    if (ended_) {
        return;
    }
    ended_ = true;
    const int mode = GetNameMode(*this);
    for (int row = 0; row < kRowCount; ++row) {
        tables_.historyPathText(mode, row) = Trim(cmbPath(row).text());
    }
    for (int option = 0; option < 2; ++option) {
        tables_.historyOptDir(mode, option) = optDir(option).value() ? "True" : "False";
    }
    services_.settings.SaveSettings(kIniFileName, *this);
    services_.programEnd.endNow();
}

void FrmMain::ClearHistory() {
    for (int row = 0; row < kRowCount; ++row) {
        cmbPath(row).clear();
        chkMakeDir(row).setValue(0);
    }
    ListBox& recent = lstPath(GetNameMode(*this));
    for (int slot = 0; slot < recent.count(); ++slot) {
        recent.setItem(slot, {});
    }
    optDir(0).setValue(true);
}

void FrmMain::FinishCreationRun() {
    if (chkAutoExit.checked()) {
        SaveAndExit();
        return;
    }
    services_.foreground.bringToFront(*this);
}

}  // namespace tarvoline
