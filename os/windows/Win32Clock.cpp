#include "os/windows/Win32Clock.h"

#include <windows.h>

namespace tarvoline {

LocalDateTime Win32Clock::now() const {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

}  // namespace tarvoline
