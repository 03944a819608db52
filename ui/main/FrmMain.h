#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/EngineServices.h"
#include "services/ProgramEnd.h"
#include "services/SingleInstance.h"
#include "settings/editIni.h"
#include "ui/form/Foreground.h"
#include "ui/form/ModalDialogs.h"
#include "ui/main/FrmMainControls.h"
#include "ui/picker/PickerServices.h"

namespace tarvoline {

// The main window's behaviour: its start and end, the rules that keep the controls in step with
// the choices, the number fields, the path rows and the execute button.
class FrmMain : public FrmMainControls {
  public:
    struct Services {
        EngineServices engine;
        SingleInstance& singleInstance;
        EditIni& settings;
        ProgramEnd& programEnd;
        Foreground& foreground;
        PickerServices picker;
        ModalDialogs& dialogs;
        // Called after each press of the execute button has done its work, whatever came of it.
        std::function<void()> creationRunEnded = {};
    };

    explicit FrmMain(Services services);

    // The start sequence: the Load event, the stored settings, then the rows, location choice
    // and enabled states of the stored name mode. False when another instance runs: the program
    // then ends without showing or writing anything.
    [[nodiscard]] bool Initialize();
    // The one way the program ends normally: remembers the shown rows and location choice for
    // the current name mode, writes the settings file and ends the program.
    void SaveAndExit();
    // Empties the rows, their skip boxes and the current mode's recent list, and selects the
    // specified place. The tables and the file change only at the next mode switch or exit.
    void ClearHistory();
    // Shows in lblPreview what the execute button would name now.
    void RefreshPreview();
    // The clock moved on: in date-and-time mode the name shown changes with it.
    void ClockTick();

    // Ends the start at once, before anything is shown or written, when another instance runs:
    // false then. Otherwise creates the path rows, fills the lists and selects their first items.
    [[nodiscard]] bool Load();

    // Control-state rules.
    void UpdateDateOffsetControls();
    void UpdateModeControls(NameMode mode);
    void UpdateSeparatorCombo();

    // Path rows and their per-mode memory.
    void SwitchModePaths(int newMode);
    HistoryTables& tables() { return tables_; }

    // While the stored settings are applied, selecting a name mode runs nothing.
    void setLoadingSettings(bool loading) { loadingSettings_ = loading; }

  private:
    void wireRules();
    void wireNumberFields();
    void wirePathRows();
    void wireLifecycle();
    void wireLabel();
    void FinishCreationRun();
    void ExecuteClick();
    void ApplyStoredSettings(const StoredSettings& stored);
    StoredSettings SettingsToStore() const;
    // Keeps the shown rows and location choice as the mode's memory.
    void RememberModePaths(int mode);
    // Shows the mode's remembered rows and, where one is stored, its location choice.
    void RestoreModePaths(int mode);

    void chkAutoNumClick();
    void OptDateTimeClick(int index);
    void NumberFieldKeyPress(int& keyAscii);
    void NumberFieldChange(TextBox& field, bool& selfChange);
    void txtAutoNumValidate(int index);
    void cmbPathDropDown(int row);
    void cmbLabelDropDown();
    void cmbLabelValidate();

    Services services_;
    HistoryTables tables_;
    std::array<RecentLabels, kNameModeCount> recentLabels_;
    bool loadingSettings_ = false;
    bool ended_ = false;
    // A number field's own rewrites of its text do not run its change handling again.
    bool txtDateChanging_ = false;
    std::array<bool, 2> txtAutoNumChanging_{};
};

}  // namespace tarvoline
