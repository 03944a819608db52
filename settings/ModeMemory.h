#pragma once

#include <array>
#include <optional>
#include <string>

#include "settings/HistoryTables.h"

namespace tarvoline {

// What a name mode remembers, read one way for the window and the command line alike.

// The mode's path rows as they go back into the rows: trimmed.
std::array<std::string, kPathRowCount> RememberedRows(const HistoryTables& tables, int mode);

// The mode's location buttons 0 and 1 as remembered: each one's stored choice, none where no
// choice is stored. They are applied in order, each as the user would set it.
std::array<std::optional<bool>, 2> RememberedLocation(const HistoryTables& tables, int mode);

}  // namespace tarvoline
