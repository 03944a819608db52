#include "os/windows/Win32TextFileStore.h"

#include <algorithm>
#include <random>
#include <string>

#include "base/TemporaryName.h"
#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"
#include "services/OwnFailure.h"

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

// Closes a handle that only reads.
class OpenHandle final {
  public:
    OpenHandle(Win32FileCalls& calls, HANDLE handle) : calls_(calls), handle_(handle) {}
    ~OpenHandle() { calls_.closeHandle(handle_); }
    OpenHandle(const OpenHandle&) = delete;
    OpenHandle& operator=(const OpenHandle&) = delete;

  private:
    Win32FileCalls& calls_;
    HANDLE handle_;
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
    const OpenHandle open(calls_, file);
    // A pipe or a device would keep a read waiting for its other end.
    if (calls_.getFileType(file) != FILE_TYPE_DISK) {
        throw OwnReason(path, "engine", "reason.notARegularFile");
    }
    LARGE_INTEGER size{};
    if (!calls_.getFileSizeEx(file, &size)) {
        Fail(wide, ::GetLastError());
    }
    if (static_cast<unsigned long long>(size.QuadPart) > kLargestFile) {
        Fail(wide, ERROR_FILE_TOO_LARGE);
    }
    std::string contents;
    contents.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
        DWORD count = 0;
        if (!calls_.readFile(file, buffer, sizeof buffer, &count)) {
            Fail(wide, ::GetLastError());
        }
        if (count == 0) {
            return contents;
        }
        contents.append(buffer, count);
        if (contents.size() > kLargestFile) {
            Fail(wide, ERROR_FILE_TOO_LARGE);
        }
    }
}

void Win32TextFileStore::removeStaleTemporaries(const std::wstring& folder,
                                                const std::string& name) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + L"*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        // A save still writing holds its file open without sharing it: it cannot be deleted.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            IsTemporaryOf(FromWide(found.cFileName), name)) {
            calls_.deleteFile((folder + found.cFileName).c_str());
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

HANDLE Win32TextFileStore::createTemporary(const std::wstring& folder, const std::string& name,
                                           std::wstring& temporaryPath) {
    std::random_device random;
    for (int attempt = 1;; ++attempt) {
        temporaryPath = folder + ToWide(TemporaryName(name, random));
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
                                  const FileContents& contents) {
    contents.writeInBlocks([&](std::string_view block) {
        while (!block.empty()) {
            // WriteFile counts in a DWORD; a short write goes on where it stopped.
            const auto size = static_cast<DWORD>(std::min<std::size_t>(block.size(), MAXDWORD));
            DWORD written = 0;
            if (!calls_.writeFile(file, block.data(), size, &written)) {
                Fail(temporaryPath, ::GetLastError());
            }
            if (written == 0) {
                Fail(temporaryPath, ERROR_WRITE_FAULT);
            }
            block.remove_prefix(written);
        }
    });
}

void Win32TextFileStore::replace(const std::string& path, const FileContents& contents) {
    const std::wstring wide = ToWide(path);
    // The next start would not read it: the old file is worth more than one it would refuse.
    if (contents.size() > kLargestFile) {
        Fail(wide, ERROR_FILE_TOO_LARGE);
    }
    const std::size_t folderLength = wide.find_last_of(L"\\/") + 1;
    const std::wstring folder = wide.substr(0, folderLength);
    const std::string name = FromWide(wide.substr(folderLength));
    // Windows' own profile calls never write a read-only file; users make it so to keep it fixed.
    const DWORD attributes = calls_.getFileAttributes(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            Fail(wide, error);
        }
    } else if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        Fail(wide, ERROR_ACCESS_DENIED);
    }
    removeStaleTemporaries(folder, name);
    std::wstring temporaryPath;
    const HANDLE file = createTemporary(folder, name, temporaryPath);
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
