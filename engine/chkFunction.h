#pragma once

#include <string_view>

namespace tarvoline {

// True when the text is not empty once its surrounding spaces are gone.
bool HasText(std::string_view text);
// True exactly for a non-empty text made only of the ASCII digits 0 to 9. Any other character,
// a full-width digit included, takes more than one byte in the multi-byte code page, so no byte
// count needs to be taken.
bool IsDigitsOnly(std::string_view text);

}  // namespace tarvoline
