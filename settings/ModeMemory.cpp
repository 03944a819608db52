#include "settings/ModeMemory.h"

#include "base/Text.h"
#include "settings/StoredBoolean.h"

namespace tarvoline {

std::array<std::string, kPathRowCount> RememberedRows(const HistoryTables& tables, int mode) {
    std::array<std::string, kPathRowCount> rows;
    for (int row = 0; row < kPathRowCount; ++row) {
        rows[static_cast<std::size_t>(row)] = Trim(tables.historyPathText(mode, row));
    }
    return rows;
}

std::array<std::optional<bool>, 2> RememberedLocation(const HistoryTables& tables, int mode) {
    return {ParseStoredBoolean(tables.historyOptDir(mode, 0)),
            ParseStoredBoolean(tables.historyOptDir(mode, 1))};
}

}  // namespace tarvoline
