#include "settings/UndoJournalPlace.h"

#include "base/PathSeparator.h"

namespace tarvoline {

UndoJournalPlace FindUndoJournal(const EditIni& settings) {
    const std::string ini = settings.GetIniPath(EditIni::kIniFileName);
    const std::size_t name = ini.find_last_of(std::string("/") + kPathSeparator);
    const std::string folder = name == std::string::npos ? "." : ini.substr(0, name);
    return {folder, WithTrailingSeparator(folder) + "Tarvoline.undo"};
}

}  // namespace tarvoline
