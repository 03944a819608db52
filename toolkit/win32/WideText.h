#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// The program's UTF-8 texts as the Windows API's UTF-16, and back.
std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace tarvoline
