#pragma once

#include "os/linux/PosixFileCalls.h"
#include "services/TextFileStore.h"

namespace tarvoline {

// Files on a POSIX file system. A replacement is written to a new temporary file in the same
// folder, each write checked, synced to the disk, closed, and renamed over the old file: the
// rename is the one atomic step, so a failure or a crash at any earlier point leaves the old file
// as it was. The new file keeps the old one's permission bits.
class PosixTextFileStore final : public TextFileStore {
  public:
    explicit PosixTextFileStore(PosixFileCalls& calls) : calls_(calls) {}

    std::optional<std::string> read(const std::string& path) override;
    void replace(const std::string& path, std::string_view contents) override;

  private:
    int openTemporary(const std::string& path, std::string& temporaryPath);
    void writeAll(int fd, const std::string& temporaryPath, std::string_view contents);

    PosixFileCalls& calls_;
};

}  // namespace tarvoline
