#include "ui/main/OpenFolderPicker.h"

#include <cstdint>

#include "base/Text.h"
#include "ui/main/RecentPaths.h"
#include "ui/picker/FrmDirSearch.h"

namespace tarvoline {

void OpenFolderPicker(FrmMainControls& main, int row, const PickerServices& services,
                      ModalDialogs& dialogs) {
    main.cmdIdx = static_cast<std::int16_t>(row);
    FrmDirSearch picker(main.cmbPath(row).text(), services);
    dialogs.showModal(picker);
    if (const std::optional<std::string>& chosen = picker.chosen()) {
        main.cmbPath(row).setText(Trim(*chosen));
        AddRecentPath(main, *chosen);
    }
}

}  // namespace tarvoline
