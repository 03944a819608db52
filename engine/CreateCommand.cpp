#include "engine/CreateCommand.h"

#include <array>
#include <string>

#include "base/Failure.h"
#include "base/HomeFolderPath.h"
#include "base/PathSeparator.h"
#include "base/Text.h"
#include "engine/Messages.h"
#include "engine/chkFunction.h"
#include "engine/getPath.h"
#include "engine/makeDir.h"

namespace tarvoline {

namespace {

struct Slot {
    bool made = false;
    std::string pathToOpen;
};
using Slots = std::array<Slot, FrmMainControls::kRowCount>;

bool OpeningWanted(const FrmMainControls& form) {
    return form.chkWindowOpen.checked() && form.chkWindowOpen.enabled();
}

void MakeIn(Slot& slot, std::string& createdPath, FrmMainControls& form,
            const EngineServices& services) {
    slot.made = MakeFolder(form.dirpath, createdPath, form, services);
    if (slot.made && OpeningWanted(form)) {
        slot.pathToOpen = createdPath;
    }
}

void MakeInPathRows(Slots& slots, std::string& createdPath, FrmMainControls& form,
                    const EngineServices& services) {
    bool usableRowFound = false;
    for (int i = 0; i < FrmMainControls::kRowCount; ++i) {
        form.dirpath = Trim(form.cmbPath(i).text());
        if (form.dirpath.empty() || form.chkMakeDir(i).checked()) {
            continue;
        }
        usableRowFound = true;
        // "~" is the home folder, as in the shell and the desktop's own file dialogs.
        form.dirpath =
            ExpandHomeFolder(form.dirpath, services.homeFolder.locate().value_or(std::string()));
        if (!EndsWith(form.dirpath, kPathSeparator)) {
            form.dirpath += kPathSeparator;
        }
        if (services.fileSystem.isFolder(form.dirpath)) {
            MakeIn(slots[static_cast<std::size_t>(i)], createdPath, form, services);
        } else {
            services.messageBoxes.show({FolderMissingMessage(form.dirpath)});
        }
    }
    if (!usableRowFound) {
        services.messageBoxes.show({NoFolderGivenMessage()});
    }
}

}  // namespace

void RunCreateCommand(FrmMainControls& form, const EngineServices& services,
                      const std::function<void()>& finishingSteps) {
    try {
        const int dateChoice = form.cmbSetDate.listIndex();
        if ((dateChoice == 3 || dateChoice == 4) && !HasText(form.txtDate.text())) {
            services.messageBoxes.show({NoDayCountMessage()});
            form.setFocus(form.txtDate);
            return;
        }
        Slots slots;
        std::string createdPath;
        if (GetLocationChoice(form) == 1) {
            form.dirpath = GetDesktopPath(services.desktopFolder);
            MakeIn(slots[0], createdPath, form, services);
        } else {
            MakeInPathRows(slots, createdPath, form, services);
        }
        if (OpeningWanted(form)) {
            for (const Slot& slot : slots) {
                // A numbered run makes no single folder to show; only a stale state could ask.
                if (slot.made && !slot.pathToOpen.empty()) {
                    services.fileManager.open(slot.pathToOpen);
                }
            }
        }
        if (finishingSteps) {
            finishingSteps();
        }
    } catch (const Failure&) {
        services.messageBoxes.show({CreationFailedMessage(form.dirpath)});
    }
}

}  // namespace tarvoline
