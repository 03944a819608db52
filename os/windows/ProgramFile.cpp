#include "os/windows/ProgramFile.h"

#include <windows.h>

namespace tarvoline {

std::wstring ProgramFile() {
    // A path longer than the buffer comes back cut, so the buffer grows until it fits.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::wstring file(size, L'\0');
        const DWORD length = ::GetModuleFileNameW(nullptr, file.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            file.resize(length);
            return file;
        }
    }
}

}  // namespace tarvoline
