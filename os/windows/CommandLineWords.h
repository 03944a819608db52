#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvoline {

// The words of a Windows command line as UTF-8, the program's name first, by the rules of the C
// runtime and CommandLineToArgvW, with one exception: a quoted last word that ends in a
// backslash right before its closing quote keeps the backslash. Explorer passes the root of a
// drive as "C:\", which the usual rules read as C:" ; no path ends in a quote.
std::vector<std::string> CommandLineWords(std::wstring_view line);

// What follows the program's name on the command line, as written.
std::wstring_view TextAfterProgramName(std::wstring_view line);

}  // namespace tarvoline
