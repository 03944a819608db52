#include "os/linux/ComeForwardSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace tarvoline {

namespace {

constexpr const char* kSocketName = "/tarvoline.come-forward";
// An activation token is a short text; anything longer is no request of ours.
constexpr std::size_t kLongestToken = 512;
// The asker has written its whole line before it waits: what has not come by then never will.
constexpr int kRequestTimeout = 200;
constexpr char kAnswer = '+';

// False when the path does not fit a socket address.
bool Address(const std::string& folder, sockaddr_un& address) {
    const std::string path = folder + kSocketName;
    address = {};
    address.sun_family = AF_UNIX;
    if (folder.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsThisUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

// Waits until descriptor is readable, at most until deadline.
bool WaitReadable(int descriptor, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd wanted{descriptor, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// One line up to its newline, read without blocking past deadline.
std::optional<std::string> ReadLine(int connection,
                                    std::chrono::steady_clock::time_point deadline) {
    std::string line;
    while (WaitReadable(connection, deadline)) {
        char block[128];
        const ssize_t got = ::recv(connection, block, sizeof(block), MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got <= 0) {
            return std::nullopt;
        }
        line.append(block, static_cast<std::size_t>(got));
        if (const std::size_t end = line.find('\n'); end != std::string::npos) {
            line.resize(end);
            return line;
        }
        if (line.size() > kLongestToken) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool SendAll(int connection, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t done =
            ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(done);
    }
    return true;
}

// Made by a run as root in another user's runtime folder: the socket is that user's, like the
// lock beside it, so that nothing of root's is left in the user's folder.
void GiveToTheFolderOwner(const std::string& folder, const char* path) {
    struct stat owner {};
    struct stat made {};
    if (::stat(folder.c_str(), &owner) != 0 || owner.st_uid == ::geteuid() ||
        ::lstat(path, &made) != 0 || !S_ISSOCK(made.st_mode) || made.st_uid != ::geteuid()) {
        return;
    }
    (void)!::fchownat(AT_FDCWD, path, owner.st_uid, owner.st_gid, AT_SYMLINK_NOFOLLOW);
}

}  // namespace

ComeForwardSocket::~ComeForwardSocket() {
    if (listening_ >= 0) {
        ::close(listening_);
    }
}

int ComeForwardSocket::descriptor() {
    if (tried_) {
        return listening_;
    }
    tried_ = true;
    sockaddr_un address{};
    if (!Address(folder_, address)) {
        return -1;
    }
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening < 0) {
        return -1;
    }
    // Whoever holds the lock owns the name: what is there was left by a copy that ended.
    ::unlink(address.sun_path);
    if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listening, 4) != 0) {
        ::close(listening);
        return -1;
    }
    GiveToTheFolderOwner(folder_, address.sun_path);
    listening_ = listening;
    return listening_;
}

std::optional<std::string> ComeForwardSocket::take() {
    if (listening_ < 0) {
        return std::nullopt;
    }
    const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0) {
        return std::nullopt;
    }
    std::optional<std::string> token;
    if (PeerIsThisUser(connection)) {
        token = ReadLine(connection, std::chrono::steady_clock::now() +
                                         std::chrono::milliseconds(kRequestTimeout));
        // An asker that stopped waiting still asked: the window comes forward all the same.
        if (token) {
            SendAll(connection, std::string(1, kAnswer));
        }
    }
    ::close(connection);
    return token;
}

bool ComeForwardSocket::ask(const std::string& folder, const std::string& token,
                            int timeoutMilliseconds) {
    sockaddr_un address{};
    if (token.find('\n') != std::string::npos || token.size() > kLongestToken ||
        !Address(folder, address)) {
        return false;
    }
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    char answer = 0;
    // A socket left by a copy that ended refuses at once; a copy that is busy answers late or
    // never, and the asker does not wait for it past the deadline.
    const bool answered =
        ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        PeerIsThisUser(connection) && SendAll(connection, token + '\n') &&
        WaitReadable(connection, deadline) && ::recv(connection, &answer, 1, MSG_DONTWAIT) == 1 &&
        answer == kAnswer;
    ::close(connection);
    return answered;
}

}  // namespace tarvoline
