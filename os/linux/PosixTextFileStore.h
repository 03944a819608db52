#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "os/linux/PosixFileCalls.h"
#include "services/TextFileStore.h"

namespace tarvoline {

// Files on a POSIX file system. Reading opens without blocking and reads only a regular file.
//
// A replacement goes to the file a symbolic link at path finally names, so a linked settings file
// stays linked. It is written to a new temporary file in that file's folder, each write checked,
// synced to the disk, closed, and renamed over the old file: the rename is the one atomic step,
// so a failure or a crash at any earlier point leaves the old file as it was. The new file keeps
// the old one's owner, group and permission bits. A file without any write permission bit, or one
// the effective user may not write, is never replaced.
//
// When no such replacement can be made beside the file (its folder takes no new files, or the
// old owner cannot be given to a new file) but the file itself may be written, it is rewritten in
// place and synced: the one case where a crash during the save can leave a mixed file.
//
// An overwrite rewrites an existing file in place in the same way, without the sync; a new file
// is made as a replacement is.
//
// Temporary files are named ".<name>.<16 hex digits>.tmp" and locked while they are written; a
// later save removes those of a killed save from the folder it writes in, and nothing else: only
// that exact name, only a regular file owned by the saving user or by the saved file's owner,
// unlocked and older than a minute.
class PosixTextFileStore final : public TextFileStore {
  public:
    explicit PosixTextFileStore(PosixFileCalls& calls) : calls_(calls) {}

    using TextFileStore::replace;

    std::optional<std::string> read(const std::string& path) override;
    void replace(const std::string& path, const FileContents& contents) override;
    void overwrite(const std::string& path, std::string_view contents) override;

  private:
    struct Target {
        std::string path;
        std::optional<struct stat> status;
    };

    std::string readAll(int fd, const std::string& path, std::size_t expected);
    // The file a replacement of path goes to, checked to be one that may be replaced.
    Target replaceableTarget(const std::string& path, std::size_t size);
    Target finalTarget(const std::string& path);
    void removeStaleTemporaries(const Target& target, const std::string& folder,
                                const std::string& name);
    int openTemporary(const std::string& folder, const std::string& name,
                      std::string& temporaryPath);
    void writeAll(int fd, const std::string& path, const FileContents& contents);
    void rewriteInPlace(const Target& target, const FileContents& contents, std::size_t size,
                        bool sync = true);

    PosixFileCalls& calls_;
};

}  // namespace tarvoline
