#include "ui/main/FrmMain.h"

#include "engine/CreateCommand.h"

namespace tarvoline {

FrmMain::FrmMain(Services services) : services_(services), tables_(services.settings.tables()) {
    wireRules();
    wireNumberFields();
    wireLifecycle();
    cmdExec.onClick = [this] {
        RunCreateCommand(*this, services_.engine, [this] { FinishCreationRun(); });
    };
}

bool FrmMain::Load() {
    if (!services_.singleInstance.claim()) {
        return false;
    }
    createPathRows();
    wirePathRows();
    fillFixedLists();
    cmbDateFormat.setListIndex(0);
    cmbTimeFormat.setListIndex(0);
    cmbSetDate.setListIndex(0);
    cmbKugiri.setListIndex(0);
    return true;
}

}  // namespace tarvoline
