#include "support/PickerFakes.h"

#include "base/Failure.h"

namespace tarvoline::test {

std::vector<std::string> FailingFolderLister::subfolders(const std::string& folder) {
    asked.push_back(folder);
    if (!poisonedPrefix.empty() && folder.rfind(poisonedPrefix, 0) == 0) {
        throw Failure(folder, "injected failure");
    }
    return real_.subfolders(folder);
}

void ScriptedDialogs::showModal(Form& dialog) {
    ++shown;
    closed = false;
    dialog.setCloseObserver([this] { closed = true; });
    if (session) {
        session(dialog);
    }
}

}  // namespace tarvoline::test
