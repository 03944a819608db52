#pragma once

#include <string>

namespace tarvoline {

// The system's own words for an errno value, in the language the user's locale asks for
// (LC_ALL, LC_MESSAGES, LANG), as UTF-8 whatever that locale's character set is. The process's
// own locale is left alone: the program reads and compares its texts byte by byte.
std::string SystemReason(int error);

}  // namespace tarvoline
