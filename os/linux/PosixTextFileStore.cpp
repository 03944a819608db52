#include "os/linux/PosixTextFileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>

#include "base/Failure.h"
#include "base/TemporaryName.h"
#include "os/linux/SystemReason.h"
#include "services/OwnFailure.h"

namespace tarvoline {

namespace {

// As many links as the kernel follows in one path.
constexpr int kLinksFollowed = 40;
// A temporary file this old whose save holds no lock on it was left by a killed save.
constexpr std::time_t kStaleSeconds = 60;

[[noreturn]] void Fail(const std::string& path, int error) {
    throw Failure(path, SystemReason(error));
}

[[noreturn]] void FailNotRegular(const std::string& path) {
    throw OwnReason(path, "engine", "reason.notARegularFile");
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// An open descriptor, closed when it goes out of scope. A temporary file is removed as well unless
// it was kept, so a failed save leaves nothing behind.
class OpenFile final {
  public:
    OpenFile(PosixFileCalls& calls, int fd, const std::string& path, bool temporary)
        : calls_(calls), fd_(fd), path_(path), removeUnlessKept_(temporary) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            calls_.close(fd_);
        }
        if (removeUnlessKept_) {
            calls_.unlink(path_.c_str());
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    void close() {
        // The descriptor is gone even when close reports an error.
        const int result = calls_.close(fd_);
        fd_ = -1;
        if (result != 0) {
            Fail(path_, errno);
        }
    }
    void keep() { removeUnlessKept_ = false; }

  private:
    PosixFileCalls& calls_;
    int fd_;
    const std::string& path_;
    bool removeUnlessKept_;
};

}  // namespace

std::optional<std::string> PosixTextFileStore::read(const std::string& path) {
    // Without O_NONBLOCK a FIFO would wait for a writer for ever, and a device for its data.
    const int fd = calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return std::nullopt;
        }
        Fail(path, error);
    }
    OpenFile file(calls_, fd, path, false);
    struct stat status {};
    if (calls_.fstat(fd, &status) != 0) {
        Fail(path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        FailNotRegular(path);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestFile) {
        Fail(path, EFBIG);
    }
    return readAll(fd, path, static_cast<std::size_t>(status.st_size));
}

std::string PosixTextFileStore::readAll(int fd, const std::string& path, std::size_t expected) {
    // One byte more than the file holds, so that its end is seen without growing the buffer.
    std::string contents(std::max<std::size_t>(expected + 1, 4096), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == contents.size()) {
            if (used > kLargestFile) {
                Fail(path, EFBIG);
            }
            contents.resize(std::min(used * 2, kLargestFile + 1));
        }
        const ssize_t count = calls_.read(fd, contents.data() + used, contents.size() - used);
        if (count > 0) {
            used += static_cast<std::size_t>(count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            Fail(path, errno);
        }
    }
    if (used > kLargestFile) {
        Fail(path, EFBIG);
    }
    contents.resize(used);
    return contents;
}

PosixTextFileStore::Target PosixTextFileStore::finalTarget(const std::string& path) {
    Target target{path, std::nullopt};
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (calls_.lstat(target.path.c_str(), &status) != 0) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR) {
                return target;
            }
            Fail(target.path, error);
        }
        if (!S_ISLNK(status.st_mode)) {
            target.status = status;
            return target;
        }
        if (followed == kLinksFollowed) {
            Fail(path, ELOOP);
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = calls_.readlink(target.path.c_str(), link.data(), link.size());
        if (length < 0) {
            Fail(target.path, errno);
        }
        if (static_cast<std::size_t>(length) == link.size()) {
            Fail(target.path, ENAMETOOLONG);
        }
        link.resize(static_cast<std::size_t>(length));
        target.path = !link.empty() && link.front() == '/' ? link : FolderOf(target.path) + link;
    }
}

void PosixTextFileStore::removeStaleTemporaries(const Target& target, const std::string& folder,
                                                const std::string& name) {
    // A save makes its file as the effective user and then gives it the old file's owner.
    const uid_t self = ::geteuid();
    const uid_t owner = target.status ? target.status->st_uid : self;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        ::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!listing) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!IsTemporaryOf(entry->d_name, name)) {
            continue;
        }
        const std::string stale = folder + entry->d_name;
        const int fd = calls_.open(stale.c_str(),
                                   O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
        if (fd < 0) {
            continue;
        }
        struct stat status {};
        // A save that is still writing holds its lock; a new file may not be locked yet.
        if (calls_.fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            (status.st_uid == self || status.st_uid == owner) &&
            now - status.st_mtime > kStaleSeconds && calls_.flock(fd, LOCK_EX | LOCK_NB) == 0) {
            calls_.unlink(stale.c_str());
        }
        calls_.close(fd);
    }
}

int PosixTextFileStore::openTemporary(const std::string& folder, const std::string& name,
                                      std::string& temporaryPath) {
    std::random_device random;
    for (int attempt = 1;; ++attempt) {
        temporaryPath = folder + TemporaryName(name, random);
        const int fd = calls_.open(temporaryPath.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 100) {
            return fd;
        }
    }
}

void PosixTextFileStore::writeAll(int fd, const std::string& path, const FileContents& contents) {
    contents.writeInBlocks([&](std::string_view block) {
        while (!block.empty()) {
            const ssize_t written = calls_.write(fd, block.data(), block.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                Fail(path, written < 0 ? errno : EIO);
            }
            block.remove_prefix(static_cast<std::size_t>(written));
        }
    });
}

void PosixTextFileStore::rewriteInPlace(const Target& target, const FileContents& contents,
                                        std::size_t size, bool sync) {
    const int fd = calls_.open(target.path.c_str(),
                               O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) {
        Fail(target.path, errno);
    }
    OpenFile file(calls_, fd, target.path, false);
    struct stat status {};
    if (calls_.fstat(fd, &status) != 0) {
        Fail(target.path, errno);
    }
    if (status.st_dev != target.status->st_dev || status.st_ino != target.status->st_ino) {
        throw OwnReason(target.path, "engine", "reason.replacedDuringSave");
    }
    // The room the longer file needs is taken before the first byte is written, so that a full
    // disk stops the save while the old file is still whole rather than halfway through it.
    const auto oldSize = status.st_size;
    const auto newSize = static_cast<off_t>(size);
    if (newSize > oldSize && calls_.allocate(fd, oldSize, newSize - oldSize) != 0) {
        const int error = errno;
        // A failed reservation may have grown the file by part of the room; the old bytes stand.
        if (calls_.fstat(fd, &status) == 0 && status.st_size != oldSize) {
            calls_.ftruncate(fd, oldSize);
        }
        Fail(target.path, error);
    }
    writeAll(fd, target.path, contents);
    if (calls_.ftruncate(fd, newSize) != 0) {
        Fail(target.path, errno);
    }
    if (sync && calls_.fsync(fd) != 0) {
        Fail(target.path, errno);
    }
    file.close();
}

PosixTextFileStore::Target PosixTextFileStore::replaceableTarget(const std::string& path,
                                                                 std::size_t size) {
    // The next start would not read it: the old file is worth more than one it would refuse.
    if (size > kLargestFile) {
        Fail(path, EFBIG);
    }
    Target target = finalTarget(path);
    if (target.status) {
        if (!S_ISREG(target.status->st_mode)) {
            FailNotRegular(target.path);
        }
        // Without any write bit the file was made read-only to keep it as it is, as the read-only
        // attribute keeps a file on Windows, even from an administrator.
        if ((target.status->st_mode & 0222) == 0) {
            Fail(target.path, EACCES);
        }
        if (calls_.accessAsEffectiveUser(target.path.c_str(), W_OK) != 0) {
            Fail(target.path, errno);
        }
    }
    return target;
}

void PosixTextFileStore::overwrite(const std::string& path, std::string_view contents) {
    const Target target = replaceableTarget(path, contents.size());
    if (!target.status) {
        replace(path, contents);
        return;
    }
    rewriteInPlace(target, WholeContents(contents), contents.size(), false);
}

void PosixTextFileStore::replace(const std::string& path, const FileContents& contents) {
    const std::size_t size = contents.size();
    const Target target = replaceableTarget(path, size);
    const std::string folder = FolderOf(target.path);
    const std::string name = target.path.substr(folder.size());
    removeStaleTemporaries(target, folder, name);

    std::string temporaryPath;
    const int fd = openTemporary(folder, name, temporaryPath);
    if (fd < 0) {
        const int error = errno;
        if (target.status && (error == EACCES || error == EPERM)) {
            rewriteInPlace(target, contents, size);
            return;
        }
        Fail(temporaryPath, error);
    }
    {
        OpenFile temporary(calls_, fd, temporaryPath, true);
        if (calls_.flock(fd, LOCK_EX | LOCK_NB) != 0) {
            Fail(temporaryPath, errno);
        }
        bool ownerKept = true;
        if (target.status) {
            struct stat made {};
            if (calls_.fstat(fd, &made) != 0) {
                Fail(temporaryPath, errno);
            }
            if ((made.st_uid != target.status->st_uid || made.st_gid != target.status->st_gid) &&
                calls_.fchown(fd, target.status->st_uid, target.status->st_gid) != 0) {
                if (errno != EPERM) {
                    Fail(temporaryPath, errno);
                }
                ownerKept = false;
            }
            // After fchown, which clears the set-user and set-group bits.
            if (ownerKept && calls_.fchmod(fd, target.status->st_mode & 07777) != 0) {
                Fail(temporaryPath, errno);
            }
        }
        if (ownerKept) {
            writeAll(fd, temporaryPath, contents);
            if (calls_.fsync(fd) != 0) {
                Fail(temporaryPath, errno);
            }
            temporary.close();
            if (calls_.rename(temporaryPath.c_str(), target.path.c_str()) != 0) {
                Fail(target.path, errno);
            }
            temporary.keep();
            return;
        }
    }
    // Only the user's own account could give the file its owner back: keep the file itself.
    rewriteInPlace(target, contents, size);
}

}  // namespace tarvoline
