#include "windows/support/FailingWin32FileCalls.h"

#include <cstdlib>

namespace tarvoline::test {

bool FailingWin32FileCalls::step(const char* name) {
    steps.emplace_back(name);
    if (static_cast<int>(steps.size()) != failAt) {
        return false;
    }
    if (crash) {
        std::_Exit(kCrashed);
    }
    ::SetLastError(ERROR_WRITE_FAULT);
    return true;
}

HANDLE FailingWin32FileCalls::createFile(const wchar_t* path, DWORD access, DWORD share,
                                         DWORD disposition) {
    return step("createFile") ? INVALID_HANDLE_VALUE
                              : Win32FileCalls::createFile(path, access, share, disposition);
}

DWORD FailingWin32FileCalls::getFileAttributes(const wchar_t* path) {
    return step("getFileAttributes") ? INVALID_FILE_ATTRIBUTES
                                     : Win32FileCalls::getFileAttributes(path);
}

DWORD FailingWin32FileCalls::getFileType(HANDLE file) {
    return step("getFileType") ? FILE_TYPE_UNKNOWN : Win32FileCalls::getFileType(file);
}

BOOL FailingWin32FileCalls::getFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
    return step("getFileSizeEx") ? FALSE : Win32FileCalls::getFileSizeEx(file, size);
}

BOOL FailingWin32FileCalls::readFile(HANDLE file, void* buffer, DWORD size, DWORD* read) {
    return step("readFile") ? FALSE : Win32FileCalls::readFile(file, buffer, size, read);
}

BOOL FailingWin32FileCalls::writeFile(HANDLE file, const void* data, DWORD size, DWORD* written) {
    if (step("writeFile")) {
        return FALSE;
    }
    const DWORD limited = writeLimit > 0 && size > writeLimit ? writeLimit : size;
    return Win32FileCalls::writeFile(file, data, limited, written);
}

BOOL FailingWin32FileCalls::flushFileBuffers(HANDLE file) {
    return step("flushFileBuffers") ? FALSE : Win32FileCalls::flushFileBuffers(file);
}

BOOL FailingWin32FileCalls::closeHandle(HANDLE handle) {
    // A failing close still releases the handle, as CloseHandle does.
    const BOOL closed = Win32FileCalls::closeHandle(handle);
    return step("closeHandle") ? FALSE : closed;
}

BOOL FailingWin32FileCalls::moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) {
    moveFlags.push_back(flags);
    return step("moveFileEx") ? FALSE : Win32FileCalls::moveFileEx(from, to, flags);
}

BOOL FailingWin32FileCalls::deleteFile(const wchar_t* path) {
    return step("deleteFile") ? FALSE : Win32FileCalls::deleteFile(path);
}

}  // namespace tarvoline::test
