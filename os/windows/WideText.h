#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// The program's UTF-8 texts as the UTF-16 texts of the wide Win32 calls, and back, so that paths
// with characters outside the ANSI code page work. A malformed sequence becomes U+FFFD.
std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);

}  // namespace tarvoline
