#include "os/windows/Win32TextFileStore.h"

#include <algorithm>
#include <string>

#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

[[noreturn]] void Fail(const std::wstring& path, DWORD error) {
    throw SystemFailure(FromWide(path), error);
}

// The temporary file of a replacement that has not reached its move: closed and deleted when the
// replacement stops early, so a failed save leaves nothing behind.
class TemporaryFile final {
  public:
    TemporaryFile(Win32FileCalls& calls, HANDLE file, const std::wstring& path)
        : calls_(calls), file_(file), path_(path) {}
    ~TemporaryFile() {
        if (file_ != INVALID_HANDLE_VALUE) {
            calls_.closeHandle(file_);
        }
        if (!moved_) {
            calls_.deleteFile(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void close() {
        // The handle is gone even when closing reports an error.
        const BOOL closed = calls_.closeHandle(file_);
        file_ = INVALID_HANDLE_VALUE;
        if (!closed) {
            Fail(path_, ::GetLastError());
        }
    }
    void moved() { moved_ = true; }

  private:
    Win32FileCalls& calls_;
    HANDLE file_;
    const std::wstring& path_;
    bool moved_ = false;
};

}  // namespace

std::optional<std::string> Win32TextFileStore::read(const std::string& path) {
    const std::wstring wide = ToWide(path);
    const HANDLE file =
        calls_.createFile(wide.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return std::nullopt;
        }
        Fail(wide, error);
    }
    std::string contents;
    char buffer[4096];
    for (;;) {
        DWORD count = 0;
        if (!calls_.readFile(file, buffer, sizeof buffer, &count)) {
            const DWORD error = ::GetLastError();
            calls_.closeHandle(file);
            Fail(wide, error);
        }
        if (count == 0) {
            calls_.closeHandle(file);
            return contents;
        }
        contents.append(buffer, count);
    }
}

HANDLE Win32TextFileStore::createTemporary(const std::wstring& path, std::wstring& temporaryPath) {
    // The process number keeps two programs apart; the counter steps past what an earlier crash
    // may have left behind.
    for (int attempt = 1;; ++attempt) {
        temporaryPath = path + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                        std::to_wstring(attempt) + L".tmp";
        const HANDLE file = calls_.createFile(temporaryPath.c_str(), GENERIC_WRITE, 0, CREATE_NEW);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        const DWORD error = ::GetLastError();
        if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt == 100) {
            Fail(temporaryPath, error);
        }
    }
}

void Win32TextFileStore::writeAll(HANDLE file, const std::wstring& temporaryPath,
                                  std::string_view contents) {
    while (!contents.empty()) {
        // WriteFile counts in a DWORD; a short write goes on where it stopped.
        const auto size = static_cast<DWORD>(std::min<std::size_t>(contents.size(), MAXDWORD));
        DWORD written = 0;
        if (!calls_.writeFile(file, contents.data(), size, &written)) {
            Fail(temporaryPath, ::GetLastError());
        }
        if (written == 0) {
            Fail(temporaryPath, ERROR_WRITE_FAULT);
        }
        contents.remove_prefix(written);
    }
}

void Win32TextFileStore::replace(const std::string& path, std::string_view contents) {
    const std::wstring wide = ToWide(path);
    std::wstring temporaryPath;
    const HANDLE file = createTemporary(wide, temporaryPath);
    TemporaryFile temporary(calls_, file, temporaryPath);
    writeAll(file, temporaryPath, contents);
    if (!calls_.flushFileBuffers(file)) {
        Fail(temporaryPath, ::GetLastError());
    }
    temporary.close();
    if (!calls_.moveFileEx(temporaryPath.c_str(), wide.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Fail(wide, ::GetLastError());
    }
    temporary.moved();
}

}  // namespace tarvoline
