#include "os/windows/Win32FileCalls.h"

namespace tarvoline {

HANDLE Win32FileCalls::createFile(const wchar_t* path, DWORD access, DWORD share,
                                  DWORD disposition) {
    return ::CreateFileW(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

DWORD Win32FileCalls::getFileAttributes(const wchar_t* path) {
    return ::GetFileAttributesW(path);
}

DWORD Win32FileCalls::getFileType(HANDLE file) {
    return ::GetFileType(file);
}

BOOL Win32FileCalls::getFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
    return ::GetFileSizeEx(file, size);
}

BOOL Win32FileCalls::readFile(HANDLE file, void* buffer, DWORD size, DWORD* read) {
    return ::ReadFile(file, buffer, size, read, nullptr);
}

BOOL Win32FileCalls::writeFile(HANDLE file, const void* data, DWORD size, DWORD* written) {
    return ::WriteFile(file, data, size, written, nullptr);
}

BOOL Win32FileCalls::flushFileBuffers(HANDLE file) {
    return ::FlushFileBuffers(file);
}

BOOL Win32FileCalls::closeHandle(HANDLE handle) {
    return ::CloseHandle(handle);
}

BOOL Win32FileCalls::moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) {
    return ::MoveFileExW(from, to, flags);
}

BOOL Win32FileCalls::deleteFile(const wchar_t* path) {
    return ::DeleteFileW(path);
}

}  // namespace tarvoline
