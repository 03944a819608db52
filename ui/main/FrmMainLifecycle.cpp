#include "base/Text.h"
#include "engine/Preview.h"
#include "ui/main/FormValues.h"
#include "ui/main/FrmMain.h"
#include "ui/main/MessageKinds.h"

namespace tarvoline {

void FrmMain::wireLifecycle() {
    cmdCancel.onClick = [this] { SaveAndExit(); };
    onUnload = [this] { SaveAndExit(); };
    cmdHstClear.onClick = [this] {
        const MessageAnswer answer = services_.engine.messageBoxes.show(
            {MainWindowMessage::ClearHistory, MessageText(MainWindowMessage::ClearHistory),
             MessageButtons::YesNo, MessageIcon::Question});
        if (answer == MessageAnswer::Yes) {
            ClearHistory();
        }
    };
}

bool FrmMain::Initialize() {
    if (!Load()) {
        return false;
    }
    ApplyStoredSettings(services_.settings.LoadSettings(EditIni::kIniFileName));
    const NameMode mode = GetNameMode(*this);
    RestoreModePaths(static_cast<int>(mode));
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
    lblPreview.setCaption(ComposePreview(ReadNameOptions(*this), services_.engine.clock));
}

void FrmMain::ClockTick() {
    if (GetNameMode(*this) == NameMode::DateTime) {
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
    RememberModePaths(static_cast<int>(GetNameMode(*this)));
    // A save that fails leaves the old file whole, and the program ends all the same: the user
    // asked to quit, and there is nothing left to offer instead.
    static_cast<void>(services_.settings.SaveSettings(EditIni::kIniFileName, SettingsToStore()));
    services_.programEnd.endNow();
}

// In the order the settings were always applied: "kugiri_dt" comes after the two boxes whose
// ticking ticks it, so its stored value stands, and no name-mode click runs meanwhile.
void FrmMain::ApplyStoredSettings(const StoredSettings& stored) {
    tables_ = stored.history;
    recentLabels_ = stored.recentLabels;
    for (int m = 0; m < kNameModeCount; ++m) {
        for (int slot = 0; slot < kRecentCount; ++slot) {
            lstPath(m).setItem(
                slot,
                stored.recentPaths[static_cast<std::size_t>(m)][static_cast<std::size_t>(slot)]);
        }
    }
    setLoadingSettings(true);
    for (int k = 0; k < 2; ++k) {
        if (const std::optional<bool> selected = stored.dateTime[static_cast<std::size_t>(k)]) {
            OptDateTime(k).setValue(*selected);
        }
    }
    setLoadingSettings(false);
    cmbDateFormat.setListIndex(static_cast<int>(stored.dateLayout));
    cmbTimeFormat.setListIndex(static_cast<int>(stored.timeLayout));
    chkKugiriYMD.setValue(stored.separateYmd ? 1 : 0);
    chkKugiriHMS.setValue(stored.separateHms ? 1 : 0);
    chkKugiriDT.setValue(stored.separateDt ? 1 : 0);
    cmbKugiri.setListIndex(static_cast<int>(stored.separator));
    if (stored.windowOpen) {
        chkWindowOpen.setValue(*stored.windowOpen ? 1 : 0);
    }
    if (stored.autoExit) {
        chkAutoExit.setValue(*stored.autoExit ? 1 : 0);
    }
}

StoredSettings FrmMain::SettingsToStore() const {
    StoredSettings stored;
    stored.history = tables_;
    stored.recentLabels = recentLabels_;
    for (int m = 0; m < kNameModeCount; ++m) {
        for (int slot = 0; slot < kRecentCount; ++slot) {
            stored.recentPaths[static_cast<std::size_t>(m)][static_cast<std::size_t>(slot)] =
                lstPath(m).item(slot);
        }
    }
    stored.dateTime = {OptDateTime(0).value(), OptDateTime(1).value()};
    stored.dateLayout = static_cast<DateLayout>(cmbDateFormat.listIndex());
    stored.timeLayout = static_cast<TimeLayout>(cmbTimeFormat.listIndex());
    stored.separateYmd = chkKugiriYMD.checked();
    stored.separateHms = chkKugiriHMS.checked();
    stored.separateDt = chkKugiriDT.checked();
    stored.separator = static_cast<Separator>(cmbKugiri.listIndex());
    stored.windowOpen = chkWindowOpen.checked();
    stored.autoExit = chkAutoExit.checked();
    return stored;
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
    cmbLabel.clear();
    recentLabels_[static_cast<std::size_t>(GetNameMode(*this))] = {};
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
