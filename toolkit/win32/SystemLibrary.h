#pragma once

#include <windows.h>

namespace tarvoline {

// A library from the system's own folder only, never from beside the program; nullptr where it
// cannot be loaded.
inline HMODULE SystemLibrary(const wchar_t* name) {
    return ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A call looked up at run time, so that the program still starts where the system lacks it:
// nullptr where the module or the call is missing.
template <typename Function>
Function LibraryFunction(HMODULE module, const char* name) {
    return module == nullptr ? nullptr
                             : reinterpret_cast<Function>(
                                   reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

}  // namespace tarvoline
