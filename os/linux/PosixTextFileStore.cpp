#include "os/linux/PosixTextFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/Failure.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw Failure(path, SystemReason(error));
}

// The temporary file of a replacement that has not reached its rename: closed and removed when
// the replacement stops early, so a failed save leaves nothing behind.
class TemporaryFile final {
  public:
    TemporaryFile(PosixFileCalls& calls, int fd, const std::string& path)
        : calls_(calls), fd_(fd), path_(path) {}
    ~TemporaryFile() {
        if (fd_ >= 0) {
            calls_.close(fd_);
        }
        if (!renamed_) {
            calls_.unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void close() {
        // The descriptor is gone even when close reports an error.
        const int result = calls_.close(fd_);
        fd_ = -1;
        if (result != 0) {
            Fail(path_, errno);
        }
    }
    void renamed() { renamed_ = true; }

  private:
    PosixFileCalls& calls_;
    int fd_;
    const std::string& path_;
    bool renamed_ = false;
};

}  // namespace

std::optional<std::string> PosixTextFileStore::read(const std::string& path) {
    const int fd = calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return std::nullopt;
        }
        Fail(path, error);
    }
    std::string contents;
    char buffer[4096];
    for (;;) {
        const ssize_t count = calls_.read(fd, buffer, sizeof buffer);
        if (count > 0) {
            contents.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        const int error = count < 0 ? errno : 0;
        calls_.close(fd);
        if (error != 0) {
            Fail(path, error);
        }
        return contents;
    }
}

int PosixTextFileStore::openTemporary(const std::string& path, std::string& temporaryPath) {
    // The process number keeps two programs apart; the counter steps past what an earlier crash
    // may have left behind.
    for (int attempt = 1;; ++attempt) {
        temporaryPath =
            path + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd =
            calls_.open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST || attempt == 100) {
            Fail(temporaryPath, errno);
        }
    }
}

void PosixTextFileStore::writeAll(int fd, const std::string& temporaryPath,
                                  std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = calls_.write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            Fail(temporaryPath, written < 0 ? errno : EIO);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void PosixTextFileStore::replace(const std::string& path, std::string_view contents) {
    struct stat old {};
    bool oldExists = true;
    if (calls_.stat(path.c_str(), &old) != 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR) {
            Fail(path, error);
        }
        oldExists = false;
    }
    std::string temporaryPath;
    const int fd = openTemporary(path, temporaryPath);
    TemporaryFile temporary(calls_, fd, temporaryPath);
    if (oldExists && calls_.fchmod(fd, old.st_mode & 07777) != 0) {
        Fail(temporaryPath, errno);
    }
    writeAll(fd, temporaryPath, contents);
    if (calls_.fsync(fd) != 0) {
        Fail(temporaryPath, errno);
    }
    temporary.close();
    if (calls_.rename(temporaryPath.c_str(), path.c_str()) != 0) {
        Fail(path, errno);
    }
    temporary.renamed();
}

}  // namespace tarvoline
