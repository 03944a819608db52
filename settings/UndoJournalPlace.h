#pragma once

#include <string>

#include "settings/editIni.h"

namespace tarvoline {

// Where the journal of the last run that made folders lives: "Tarvoline.undo", in the folder of
// the settings file, whichever folder that is.
struct UndoJournalPlace {
    // The settings file's folder, which may not have been made yet.
    std::string folder;
    std::string path;
};

UndoJournalPlace FindUndoJournal(const EditIni& settings);

}  // namespace tarvoline
