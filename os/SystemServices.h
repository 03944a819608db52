#pragma once

// The real services of the system the program is built for.
#ifdef _WIN32
#include "os/windows/SystemServices.h"
#else
#include "os/linux/SystemServices.h"
#endif
