#pragma once

#include <windows.h>

namespace tarvoline {

// The Win32 calls that reading and replacing a file are made of, one member per call, so that a
// test can make any single step fail on cue. Each does exactly what the call of its name does,
// the thread's last error included.
class Win32FileCalls {
  public:
    virtual ~Win32FileCalls() = default;

    virtual HANDLE createFile(const wchar_t* path, DWORD access, DWORD share, DWORD disposition);
    virtual DWORD getFileAttributes(const wchar_t* path);
    virtual DWORD getFileType(HANDLE file);
    virtual BOOL getFileSizeEx(HANDLE file, LARGE_INTEGER* size);
    virtual BOOL readFile(HANDLE file, void* buffer, DWORD size, DWORD* read);
    virtual BOOL writeFile(HANDLE file, const void* data, DWORD size, DWORD* written);
    virtual BOOL flushFileBuffers(HANDLE file);
    virtual BOOL closeHandle(HANDLE handle);
    virtual BOOL moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags);
    virtual BOOL deleteFile(const wchar_t* path);
};

}  // namespace tarvoline
