#include "engine/CreateCommand.h"

#include <optional>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "base/HomeFolderPath.h"
#include "base/PathSeparator.h"
#include "base/Text.h"
#include "engine/FolderLabel.h"
#include "engine/Messages.h"
#include "engine/chkFunction.h"
#include "engine/getPath.h"
#include "engine/makeDir.h"

namespace tarvoline {

namespace {

void MakeIn(const std::string& base, const CreateRequest& request, const EngineServices& services,
            CreateOutcome& outcome) {
    if (std::optional<std::string> made = MakeFolder(base, request.name, services)) {
        outcome.made.push_back(std::move(*made));
    }
}

// The rows after the one being handled that would have been handled.
std::vector<std::string> UsableRowsAfter(const CreateRequest& request, std::size_t handled) {
    std::vector<std::string> rows;
    for (std::size_t later = handled + 1; later < request.rows.size(); ++later) {
        const PathRow& row = request.rows[later];
        if (const std::string base = Trim(row.text); !base.empty() && !row.skipped) {
            rows.push_back(WithTrailingSeparator(base));
        }
    }
    return rows;
}

void MakeInPathRows(const CreateRequest& request, const EngineServices& services,
                    CreateOutcome& outcome, std::size_t& handled) {
    bool usableRowFound = false;
    for (handled = 0; handled < request.rows.size(); ++handled) {
        const PathRow& row = request.rows[handled];
        outcome.dirpath = Trim(row.text);
        if (outcome.dirpath.empty() || row.skipped) {
            continue;
        }
        usableRowFound = true;
        // "~" is the home folder, as in the shell and the desktop's own file dialogs.
        outcome.dirpath = WithTrailingSeparator(ExpandHomeFolder(
            outcome.dirpath, services.homeFolder.locate().value_or(std::string())));
        if (services.fileSystem.isFolder(outcome.dirpath)) {
            MakeIn(outcome.dirpath, request, services, outcome);
        } else {
            services.messageBoxes.show(FolderMissingMessage(outcome.dirpath));
        }
    }
    if (!usableRowFound) {
        services.messageBoxes.show(NoFolderGivenMessage());
    }
}

// Starts a file manager on each folder, up to the first that cannot be started, then waits once
// for those started: the first folder in order that could not be shown is given.
std::optional<FailedOpening> FirstNotShown(const std::vector<std::string>& made,
                                           FileManager& fileManager) {
    std::optional<FailedOpening> unstarted;
    for (const std::string& folder : made) {
        try {
            fileManager.open(folder);
        } catch (const Failure& failure) {
            unstarted = FailedOpening{folder, failure.reason()};
            break;
        }
    }
    // Those started before it come first.
    std::optional<FailedOpening> ended = fileManager.confirmOpened();
    return ended ? ended : unstarted;
}

}  // namespace

bool OpenMadeFolders(const std::vector<std::string>& made, const EngineServices& services) {
    const std::optional<FailedOpening> failed = FirstNotShown(made, services.fileManager);
    if (failed) {
        // The folder was made: the message names it, not the base folder last handled.
        services.messageBoxes.show(OpenFailedMessage(failed->folder, failed->reason));
    }
    return !failed;
}

CreateOutcome RunCreateCommand(const CreateRequest& request, const EngineServices& services,
                               std::string dirpath) {
    CreateOutcome outcome;
    outcome.dirpath = std::move(dirpath);
    if (TakesDayCount(request.name.dateChoice) && !HasText(request.name.dayCount)) {
        services.messageBoxes.show(NoDayCountMessage());
        outcome.end = CreateEnd::NoDayCount;
        return outcome;
    }
    // A "/" in the label would make a folder inside another; nothing is made from such a name.
    if (const std::optional<LabelFault> fault = FindLabelFault(request.name, services.clock)) {
        services.messageBoxes.show(LabelFaultMessage(*fault));
        outcome.end = CreateEnd::InvalidLabel;
        return outcome;
    }
    // The row being handled: past the last one, nothing is left behind by a failure.
    std::size_t handled = request.rows.size();
    try {
        if (request.location == LocationChoice::Desktop) {
            outcome.dirpath = GetDesktopPath(services.desktopFolder);
            MakeIn(outcome.dirpath, request, services, outcome);
        } else {
            MakeInPathRows(request, services, outcome, handled);
        }
        if (request.openFolders && !OpenMadeFolders(outcome.made, services)) {
            // The run ends as on its error path.
            outcome.end = CreateEnd::Failed;
            return outcome;
        }
    } catch (const Failure& failure) {
        services.messageBoxes.show(CreationFailedMessage(outcome.dirpath, failure.reason()));
        outcome.end = CreateEnd::Failed;
        outcome.notHandled = UsableRowsAfter(request, handled);
    }
    return outcome;
}

}  // namespace tarvoline
