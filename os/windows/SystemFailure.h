#pragma once

#include <string>

#include "base/Failure.h"

namespace tarvoline {

// The system's own text for a Win32 error code (GetLastError), in the user's language, without
// the line break it ends with.
std::string SystemMessage(unsigned long error);

// A Failure naming what could not be done and what the system said about it.
Failure SystemFailure(const std::string& subject, unsigned long error);

}  // namespace tarvoline
