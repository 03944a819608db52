#pragma once

#include <string>
#include <vector>

namespace tarvoline {

// The languages the user asks the program to speak, most wanted first, each as its two- or
// three-letter code ("en", "ja"); none for the C locale. Each system defines it: the locale's
// variables on Linux, the user's UI language on Windows.
std::vector<std::string> UserLanguages();

}  // namespace tarvoline
