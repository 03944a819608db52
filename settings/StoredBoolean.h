#pragma once

#include <optional>
#include <string_view>

namespace tarvoline {

// "True" or "False" as stored in the settings file, in any letter case and with spaces around.
// Any other text stores no choice.
std::optional<bool> ParseStoredBoolean(std::string_view text);

}  // namespace tarvoline
