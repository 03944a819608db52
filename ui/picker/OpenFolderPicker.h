#pragma once

#include "ui/form/ModalDialogs.h"
#include "ui/main/FrmMainControls.h"
#include "ui/picker/PickerServices.h"

namespace tarvoline {

// The browse button of path row `row`: notes the row in cmdIdx and shows a fresh folder picker
// modally. By the time it returns the picker may have set that row's text and added to the
// recent list.
void OpenFolderPicker(FrmMainControls& main, int row, const PickerServices& services,
                      ModalDialogs& dialogs);

}  // namespace tarvoline
