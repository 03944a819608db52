#pragma once

#include <array>
#include <cstdint>

#include "engine/EngineServices.h"
#include "platform/SingleInstance.h"
#include "settings/HistoryTables.h"
#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// The main window's behaviour: its Load event, the rules that keep the controls in step with
// the choices, the number fields, the path rows and the execute button.
class FrmMain : public FrmMainControls {
  public:
    struct Services {
        EngineServices engine;
        SingleInstance& singleInstance;
    };

    FrmMain(Services services, HistoryTables& tables);

    // Ends the start at once, before anything is shown or written, when another instance runs:
    // false then. Otherwise creates the path rows, fills the lists and selects their first items.
    bool Load();

    // Control-state rules.
    void UpdateDateOffsetControls();
    void UpdateModeControls(int mode);
    void UpdateSeparatorCombo();

    // Path rows and their per-mode memory.
    void SwitchModePaths(int newMode);

    // While the stored settings are applied, selecting a name mode runs nothing.
    void setLoadingSettings(bool loading) { loadingSettings_ = loading; }

  private:
    void wireRules();
    void wireNumberFields();
    void wirePathRows();

    void chkAutoNumClick();
    void OptDateTimeClick(int index);
    void NumberFieldKeyPress(int& keyAscii);
    void NumberFieldChange(TextBox& field, bool& selfChange);
    void txtAutoNumValidate(int index);
    void cmbPathDropDown(int row);

    Services services_;
    HistoryTables& tables_;
    bool loadingSettings_ = false;
    // A number field's own rewrites of its text do not run its change handling again.
    bool txtDateChanging_ = false;
    std::array<bool, 2> txtAutoNumChanging_{};
};

}  // namespace tarvoline
