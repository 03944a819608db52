#include "os/windows/ShellFolders.h"

namespace tarvoline {

namespace {

// From the system's own folder only, never from beside the program.
HMODULE Shell32() {
    static const HMODULE shell32 =
        ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return shell32;
}

// nullptr where the system has no such call.
template <typename Function>
Function Shell32Function(const char* name) {
    return Shell32() == nullptr ? nullptr
                                : reinterpret_cast<Function>(reinterpret_cast<void (*)()>(
                                      ::GetProcAddress(Shell32(), name)));
}

}  // namespace

HRESULT ShellFolderPath(int folder, wchar_t (&path)[MAX_PATH]) {
    using Call = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    static const auto call = Shell32Function<Call>("SHGetFolderPathW");
    return call == nullptr ? E_NOTIMPL : call(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path);
}

bool ShellSpecialFolderPath(int folder, wchar_t (&path)[MAX_PATH]) {
    using Call = BOOL(WINAPI*)(HWND, LPWSTR, int, BOOL);
    static const auto call = Shell32Function<Call>("SHGetSpecialFolderPathW");
    return call != nullptr && call(nullptr, path, folder, FALSE);
}

}  // namespace tarvoline
