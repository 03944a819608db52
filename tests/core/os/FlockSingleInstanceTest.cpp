#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "os/linux/FlockSingleInstance.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

TEST(FlockSingleInstance, OneClaimAtATimeAndNoneLeftBehindByAKilledRun) {
    TempFolder temp;
    const std::string lock = (temp.path() / "tarvoline.lock").string();
    {
        FlockSingleInstance first(lock);
        FlockSingleInstance second(lock);
        EXPECT_TRUE(first.claim());
        EXPECT_FALSE(second.claim());
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FlockSingleInstance held(lock);
        const char claimed = held.claim() ? 'y' : 'n';
        (void)!::write(ready[1], &claimed, 1);
        ::pause();
        ::_exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(::read(ready[0], &claimed, 1), 1);
    EXPECT_EQ(claimed, 'y');
    EXPECT_FALSE(FlockSingleInstance(lock).claim());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FlockSingleInstance(lock).claim());
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace tarvoline::test
