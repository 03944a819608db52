#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// The text without its leading and trailing spaces (tabs and other blanks stay).
std::string Trim(std::string_view text);

}  // namespace tarvoline
