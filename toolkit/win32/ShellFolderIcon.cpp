#include "toolkit/win32/ShellFolderIcon.h"

#include <shellapi.h>

#include "toolkit/win32/SystemLibrary.h"

namespace tarvoline {

namespace {

HMODULE Shell32() {
    static const HMODULE shell32 = SystemLibrary(L"shell32.dll");
    return shell32;
}

}  // namespace

HICON ShellFolderIcon(bool open) {
    using StockIconCall = HRESULT(WINAPI*)(SHSTOCKICONID, UINT, SHSTOCKICONINFO*);
    using FileInfoCall = DWORD_PTR(WINAPI*)(LPCWSTR, DWORD, SHFILEINFOW*, UINT, UINT);
    static const auto stockIcon = LibraryFunction<StockIconCall>(Shell32(), "SHGetStockIconInfo");
    static const auto fileInfo = LibraryFunction<FileInfoCall>(Shell32(), "SHGetFileInfoW");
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
