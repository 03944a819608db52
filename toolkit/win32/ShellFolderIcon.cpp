#include "toolkit/win32/ShellFolderIcon.h"

#include <shellapi.h>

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

HICON ShellFolderIcon(bool open) {
    using StockIconCall = HRESULT(WINAPI*)(SHSTOCKICONID, UINT, SHSTOCKICONINFO*);
    using FileInfoCall = DWORD_PTR(WINAPI*)(LPCWSTR, DWORD, SHFILEINFOW*, UINT, UINT);
    static const auto stockIcon = Shell32Function<StockIconCall>("SHGetStockIconInfo");
    static const auto fileInfo = Shell32Function<FileInfoCall>("SHGetFileInfoW");
    SHSTOCKICONINFO info{};
    info.cbSize = sizeof info;
    if (stockIcon != nullptr &&
        SUCCEEDED(
            stockIcon(open ? SIID_FOLDEROPEN : SIID_FOLDER, SHGSI_ICON | SHGSI_SMALLICON, &info)) &&
        info.hIcon != nullptr) {
        return info.hIcon;
    }
    SHFILEINFOW file{};
    if (fileInfo != nullptr) {
        fileInfo(
            L"folder", FILE_ATTRIBUTE_DIRECTORY, &file, sizeof file,
            SHGFI_USEFILEATTRIBUTES | SHGFI_ICON | SHGFI_SMALLICON | (open ? SHGFI_OPENICON : 0));
    }
    return file.hIcon;
}

}  // namespace tarvoline
