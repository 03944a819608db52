#include "ui/main/FrmMain.h"

#include "engine/CreateCommand.h"
#include "ui/main/FormValues.h"

namespace tarvoline {

FrmMain::FrmMain(Services services) : services_(services) {
    wireRules();
    wireNumberFields();
    wireLifecycle();
    wireLabel();
    cmdExec.onClick = [this] { ExecuteClick(); };
}

bool FrmMain::Load() {
    if (!services_.singleInstance.claim()) {
        return false;
    }
    completeLayout();
    wirePathRows();
    return true;
}

void FrmMain::ExecuteClick() {
    const CreateOutcome outcome =
        RunCreateCommand(ReadCreateRequest(*this), services_.engine, dirpath);
    if (services_.creationRunEnded) {
        services_.creationRunEnded();
    }
    dirpath = outcome.dirpath;
    switch (outcome.end) {
        case CreateEnd::NoDayCount:
            setFocus(txtDate);
            break;
        case CreateEnd::InvalidLabel:
            setFocus(cmbLabel);
            break;
        case CreateEnd::Finished:
            FinishCreationRun();
            break;
        case CreateEnd::Failed:
            break;
    }
}

}  // namespace tarvoline
