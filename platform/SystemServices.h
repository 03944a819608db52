#pragma once

// The real services of the system the program is built for.
#ifdef _WIN32
#include "platform/windows/SystemServices.h"
#else
#include "platform/linux/SystemServices.h"
#endif
