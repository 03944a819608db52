#include "ui/picker/OpenFolderPicker.h"

#include <cstdint>

#include "ui/picker/FrmDirSearch.h"

namespace tarvoline {

void OpenFolderPicker(FrmMainControls& main, int row, const PickerServices& services,
                      ModalDialogs& dialogs) {
    main.cmdIdx = static_cast<std::int16_t>(row);
    FrmDirSearch picker(main, services);
    dialogs.showModal(picker);
}

}  // namespace tarvoline
