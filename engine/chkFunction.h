#pragma once

#include <string_view>

#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// The name mode: the index of the first selected OptDateTime button, 0 when neither is.
int GetNameMode(const FrmMainControls& form);
// The location choice: the index of the first selected optDir button, 0 when neither is.
int GetLocationChoice(const FrmMainControls& form);
// True when the text is not empty once its surrounding spaces are gone.
bool HasText(std::string_view text);
// True exactly for a non-empty text made only of the ASCII digits 0 to 9. Any other character,
// a full-width digit included, takes more than one byte in the multi-byte code page, so no byte
// count needs to be taken.
bool IsDigitsOnly(std::string_view text);

}  // namespace tarvoline
