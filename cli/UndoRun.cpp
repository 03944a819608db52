#include "cli/UndoRun.h"

#include <string_view>
#include <vector>

#include "base/Failure.h"
#include "cli/CommandLineText.h"

namespace tarvoline {

namespace {

std::string_view WhyLeft(FolderRemoval removal) {
    switch (removal) {
        case FolderRemoval::NotEmpty:
            return CommandLineText("undo.not-empty");
        case FolderRemoval::Gone:
            return CommandLineText("undo.gone");
        case FolderRemoval::Replaced:
            return CommandLineText("undo.replaced");
        case FolderRemoval::NotAFolder:
            return CommandLineText("undo.not-a-folder");
        case FolderRemoval::Removed:
            break;
    }
    return {};
}

}  // namespace

ExitCode RunUndo(bool dryRun, UndoJournal& journal, FolderIdentities& identities, TextOutput& out,
                 TextOutput& err) {
    try {
        UndoJournal::Held held = journal.hold();
        const std::vector<MadeFolder> folders = held.read();
        if (folders.empty()) {
            err << "tarvoline: " << CommandLineText("undo.nothing-to-undo") << '\n';
            return ExitCode::Skipped;
        }
        bool failed = false;
        bool anyLeft = false;
        // Kept oldest first, as recorded.
        std::vector<MadeFolder> left;
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            try {
                const FolderRemoval removal =
                    identities.remove(folder->path, folder->identity, dryRun);
                if (removal == FolderRemoval::Removed) {
                    out << folder->path << '\n';
                    continue;
                }
                err << "tarvoline: "
                    << CommandLineText("undo.left", {folder->path, WhyLeft(removal)}) << '\n';
                anyLeft = true;
                // One gone or replaced is no folder of the run's any more: a later undo has
                // nothing to do with it.
                if (removal == FolderRemoval::NotEmpty) {
                    left.insert(left.begin(), *folder);
                }
            } catch (const Failure& failure) {
                err << "tarvoline: "
                    << CommandLineText("undo.left-after-failure",
                                       {folder->path, CommandLineReason(failure)})
                    << '\n';
                left.insert(left.begin(), *folder);
                anyLeft = true;
                failed = true;
            }
        }
        if (!dryRun) {
            held.replace(left);
        }
        if (failed) {
            return ExitCode::Failed;
        }
        return anyLeft ? ExitCode::Skipped : ExitCode::Done;
    } catch (const Failure& failure) {
        err << "tarvoline: " << CommandLineText("undo.cannot-undo", {CommandLineFailure(failure)})
            << '\n';
        return ExitCode::Failed;
    }
}

}  // namespace tarvoline
