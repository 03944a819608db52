#include "ui/main/RecentPaths.h"

#include "ui/main/FormValues.h"

namespace tarvoline {

void AddRecentPath(FrmMainControls& form, const std::string& path) {
    ListBox& recent = form.lstPath(GetNameMode(form));
    for (int slot = 0; slot < recent.count(); ++slot) {
        if (recent.item(slot) == path) {
            return;
        }
    }
    recent.removeItem(recent.count() - 1);
    recent.addItem(path, 0);
}

}  // namespace tarvoline
