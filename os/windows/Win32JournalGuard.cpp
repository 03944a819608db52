#include "os/windows/Win32JournalGuard.h"

#include <windows.h>

#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

// Closing the handle lets the lock go.
class LockFileHeld final : public HeldLock {
  public:
    explicit LockFileHeld(HANDLE handle) : handle_(handle) {}
    ~LockFileHeld() override { ::CloseHandle(handle_); }
    LockFileHeld(const LockFileHeld&) = delete;
    LockFileHeld& operator=(const LockFileHeld&) = delete;

  private:
    HANDLE handle_;
};

}  // namespace

std::unique_ptr<HeldLock> Win32JournalGuard::lock(const std::string& path) {
    const std::string lockPath = path + ".lock";
    const HANDLE handle = ::CreateFileW(
        ToWide(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw SystemFailure(lockPath, ::GetLastError());
    }
    auto held = std::make_unique<LockFileHeld>(handle);
    OVERLAPPED whole{};
    if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
        throw SystemFailure(lockPath, ::GetLastError());
    }
    return held;
}

}  // namespace tarvoline
