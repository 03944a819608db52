#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>

#include "os/linux/ComeForwardSocket.h"
#include "os/linux/FlockSingleInstance.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

namespace fs = std::filesystem;

bool WaitForRequest(ComeForwardSocket& holder) {
    pollfd wanted{holder.descriptor(), POLLIN, 0};
    return ::poll(&wanted, 1, 10000) == 1;
}

TEST(ComeForwardSocket, ALaterStartReachesTheHolderOfTheLockWithItsToken) {
    TempFolder temp;
    const std::vector<LockFolder> lock{{temp.path().string()}};
    FlockSingleInstance running(lock);
    FlockSingleInstance later(lock);
    ASSERT_TRUE(running.claim());
    ASSERT_FALSE(later.claim());
    ComeForwardSocket holder(running.lockFolder());
    ASSERT_GE(holder.descriptor(), 0);

    for (const std::string& token : {std::string("startup_TIME12345"), std::string()}) {
        auto asked = std::async(std::launch::async, [&later, &token] {
            return ComeForwardSocket::ask(later.lockFolder(), token, 10000);
        });
        ASSERT_TRUE(WaitForRequest(holder));
        EXPECT_EQ(holder.take(), token);
        EXPECT_TRUE(asked.get()) << token;
    }
}

// Nobody listening, a socket left by a copy that ended, a copy too busy to answer, no lock
// folder at all: the later start gets no answer and goes on to end. The busy copy comes
// forward later all the same.
TEST(ComeForwardSocket, WithoutAnAnswerTheAskerStillEnds) {
    TempFolder temp;
    const fs::path empty = temp.make("empty");
    const fs::path ended = temp.make("ended");
    ComeForwardSocket(ended.string()).descriptor();
    ASSERT_TRUE(fs::exists(ended / "tarvoline.come-forward"));
    const fs::path busy = temp.make("busy");
    ComeForwardSocket busyHolder(busy.string());
    ASSERT_GE(busyHolder.descriptor(), 0);

    for (const std::string& folder : {empty.string(), ended.string(), busy.string(), std::string(),
                                      temp.path().string() + "/" + std::string(120, 'x')}) {
        EXPECT_FALSE(ComeForwardSocket::ask(folder, "token", 300)) << folder;
    }
    // The busy copy still follows the request once it gets to it.
    EXPECT_EQ(busyHolder.take(), "token");
    ComeForwardSocket tooLong(temp.path().string() + "/" + std::string(120, 'x'));
    EXPECT_EQ(tooLong.descriptor(), -1);
    EXPECT_EQ(tooLong.take(), std::nullopt);
}

// Even where another user may reach the socket, that user's request is not followed.
TEST(ComeForwardSocket, AnotherUsersRequestIsNotFollowed) {
    TempFolder temp;
    fs::permissions(temp.path(), fs::perms::all);
    ComeForwardSocket holder(temp.path().string());
    ASSERT_GE(holder.descriptor(), 0);
    fs::permissions(temp.path() / "tarvoline.come-forward", fs::perms::all);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        ::_exit(ComeForwardSocket::ask(temp.path().string(), "theirs", 3000) ? 1 : 0);
    }
    ASSERT_TRUE(WaitForRequest(holder));
    EXPECT_EQ(holder.take(), std::nullopt);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: answered; 2: could not become nobody";
}

}  // namespace
}  // namespace tarvoline::test
