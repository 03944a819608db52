#pragma once

#include <string>
#include <vector>

#include "os/windows/Win32FileCalls.h"

namespace tarvoline::test {

// The real Win32 calls, made to fail on cue: the call numbered failAt (from 1) fails with
// ERROR_WRITE_FAULT without doing anything, or, with crash set, ends the process there as a power
// cut or a kill would, with the exit code kCrashed and no clean-up. writeLimit makes each write
// take at most that many bytes, so that a save is made of several writes. Every call's name is
// recorded in steps, and the flags of every move in moveFlags.
class FailingWin32FileCalls final : public Win32FileCalls {
  public:
    static constexpr int kCrashed = 86;

    HANDLE createFile(const wchar_t* path, DWORD access, DWORD share, DWORD disposition) override;
    DWORD getFileAttributes(const wchar_t* path) override;
    DWORD getFileType(HANDLE file) override;
    BOOL getFileSizeEx(HANDLE file, LARGE_INTEGER* size) override;
    BOOL readFile(HANDLE file, void* buffer, DWORD size, DWORD* read) override;
    BOOL writeFile(HANDLE file, const void* data, DWORD size, DWORD* written) override;
    BOOL flushFileBuffers(HANDLE file) override;
    BOOL closeHandle(HANDLE handle) override;
    BOOL moveFileEx(const wchar_t* from, const wchar_t* to, DWORD flags) override;
    BOOL deleteFile(const wchar_t* path) override;

    int failAt = 0;
    bool crash = false;
    DWORD writeLimit = 0;
    std::vector<std::string> steps;
    std::vector<DWORD> moveFlags;

  private:
    // True when this call is the one to fail.
    bool step(const char* name);
};

}  // namespace tarvoline::test
