#pragma once

#include "ui/form/ModalDialogs.h"
#include "ui/main/FrmMainControls.h"
#include "ui/picker/PickerServices.h"

namespace tarvoline {

// The browse button of path row `row`: notes the row in cmdIdx and shows a fresh folder picker
// modally, opened on that row's folder. A folder chosen with Open goes into the row and into
// the current name mode's recent list.
void OpenFolderPicker(FrmMainControls& main, int row, const PickerServices& services,
                      ModalDialogs& dialogs);

}  // namespace tarvoline
