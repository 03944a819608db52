#include "os/windows/Win32FolderLister.h"

#include <windows.h>

#include <algorithm>

#include "base/NaturalOrder.h"
#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

namespace tarvoline {

std::vector<std::string> Win32FolderLister::subfolders(const std::string& folder) {
    std::wstring pattern = ToWide(folder);
    if (!pattern.empty() && pattern.back() != L'\\') {
        pattern += L'\\';
    }
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        throw SystemFailure(folder, ::GetLastError());
    }
    std::vector<std::string> names;
    do {
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool hidden =
            (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        const std::wstring_view name(found.cFileName);
        if (isFolder && !hidden && name != L"." && name != L"..") {
            names.push_back(FromWide(name));
        }
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) {
        throw SystemFailure(folder, error);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return names;
}

}  // namespace tarvoline
