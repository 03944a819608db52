#include "engine/CreateCommand.h"

#include <array>
#include <string>
#include <utility>

#include "base/Failure.h"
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

// The row's base folder, ending with the separator; empty when the row is not used.
std::string UsableRow(const FrmMainControls& form, int row) {
    std::string base = Trim(form.cmbPath(row).text());
    if (base.empty() || form.chkMakeDir(row).checked()) {
        return {};
    }
    if (!EndsWith(base, kPathSeparator)) {
        base += kPathSeparator;
    }
    return base;
}

std::vector<std::string> UsableRowsAfter(const FrmMainControls& form, int row) {
    std::vector<std::string> rows;
    for (int later = row + 1; later < FrmMainControls::kRowCount; ++later) {
        if (std::string base = UsableRow(form, later); !base.empty()) {
            rows.push_back(std::move(base));
        }
    }
    return rows;
}

void MakeInPathRows(Slots& slots, std::string& createdPath, FrmMainControls& form,
                    const EngineServices& services, int& rowHandled) {
    bool usableRowFound = false;
    for (int i = 0; i < FrmMainControls::kRowCount; ++i) {
        rowHandled = i;
        form.dirpath = Trim(form.cmbPath(i).text());
        if (form.dirpath.empty() || form.chkMakeDir(i).checked()) {
            continue;
        }
        usableRowFound = true;
        form.dirpath = UsableRow(form, i);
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

std::vector<std::string> RunCreateCommand(FrmMainControls& form, const EngineServices& services,
                                          const std::function<void()>& finishingSteps) {
    // The row being handled; the desktop and the steps after the rows leave no row behind.
    int rowHandled = FrmMainControls::kRowCount;
    try {
        const int dateChoice = form.cmbSetDate.listIndex();
        if ((dateChoice == 3 || dateChoice == 4) && !HasText(form.txtDate.text())) {
            services.messageBoxes.show({NoDayCountMessage()});
            form.setFocus(form.txtDate);
            return {};
        }
        Slots slots;
        std::string createdPath;
        if (GetLocationChoice(form) == 1) {
            form.dirpath = GetDesktopPath(services.desktopFolder);
            MakeIn(slots[0], createdPath, form, services);
        } else {
            MakeInPathRows(slots, createdPath, form, services, rowHandled);
            rowHandled = FrmMainControls::kRowCount;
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
    } catch (const Failure& failure) {
        services.messageBoxes.show({CreationFailedMessage(form.dirpath, failure.reason())});
        return UsableRowsAfter(form, rowHandled);
    }
    return {};
}

}  // namespace tarvoline
