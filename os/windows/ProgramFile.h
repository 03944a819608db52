#pragma once

#include <string>

namespace tarvoline {

// The full path of the running program's file, however long; empty when Windows cannot say
// (GetLastError tells why).
std::wstring ProgramFile();

}  // namespace tarvoline
