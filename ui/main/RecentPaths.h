#pragma once

#include <string>

#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// Puts path at the head of the current name mode's recent list, dropping slot 7, unless one of
// the eight entries already equals it exactly; an entry already there is not moved.
void AddRecentPath(FrmMainControls& form, const std::string& path);

}  // namespace tarvoline
