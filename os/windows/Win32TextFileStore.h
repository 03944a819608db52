#pragma once

#include "os/windows/Win32FileCalls.h"
#include "services/TextFileStore.h"

namespace tarvoline {

// Files through the wide Win32 calls. A replacement is written to a new temporary file in the
// same folder, each write checked, flushed to the disk, closed, and moved over the old file with
// MoveFileExW (replace existing, write through): the move is the one atomic step, so a failure
// or a crash at any earlier point leaves the old file as it was. A read-only file is never
// replaced. Only a disk file of at most kLargestFile bytes is read.
//
// Temporary files are named ".<name>.<16 hex digits>.tmp" and held open without sharing while they
// are written; a later save deletes those that killed saves left, and no other name.
class Win32TextFileStore final : public TextFileStore {
  public:
    explicit Win32TextFileStore(Win32FileCalls& calls) : calls_(calls) {}

    using TextFileStore::replace;

    std::optional<std::string> read(const std::string& path) override;
    void replace(const std::string& path, const FileContents& contents) override;

  private:
    void removeStaleTemporaries(const std::wstring& folder, const std::string& name);
    HANDLE createTemporary(const std::wstring& folder, const std::string& name,
                           std::wstring& temporaryPath);
    void writeAll(HANDLE file, const std::wstring& temporaryPath, const FileContents& contents);

    Win32FileCalls& calls_;
};

}  // namespace tarvoline
