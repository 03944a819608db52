#pragma once

#include "engine/CreateCommand.h"
#include "engine/NameOptions.h"
#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// The values the rules take, as the main window's controls show them.

// The name mode: the time only when the second button alone is selected.
NameMode GetNameMode(const FrmMainControls& form);
// The location choice: the desktop only when the second button alone is selected.
LocationChoice GetLocationChoice(const FrmMainControls& form);
NameOptions ReadNameOptions(const FrmMainControls& form);
// The execute button's request: the name, the location, the five rows, and opening the new
// folder while its box is both checked and enabled.
CreateRequest ReadCreateRequest(const FrmMainControls& form);

}  // namespace tarvoline
