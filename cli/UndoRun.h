#pragma once

#include "cli/ExitCode.h"
#include "engine/UndoJournal.h"
#include "services/FolderIdentities.h"
#include "services/TextOutput.h"

namespace tarvoline {

// Undoes the last run that made folders: newest first, each folder it made that is still that
// very folder and empty is removed and printed on out; each one left is named on err with the
// reason. One left because something is inside it, or because it could not be removed, stays
// in the journal for a later try; one gone or replaced is no folder of the run's any more. Done
// when every folder went, Skipped when some stayed or there was nothing to undo, Failed when the
// journal could not be read or written or a folder could not be removed. A dry run removes and
// rewrites nothing.
ExitCode RunUndo(bool dryRun, UndoJournal& journal, FolderIdentities& identities, TextOutput& out,
                 TextOutput& err);

}  // namespace tarvoline
