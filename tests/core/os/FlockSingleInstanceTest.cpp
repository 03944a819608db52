#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "os/linux/FlockSingleInstance.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

namespace fs = std::filesystem;

TEST(FlockSingleInstance, OneClaimAtATimeAndNoneLeftBehindByAKilledRun) {
    TempFolder temp;
    const std::vector<LockFolder> lock{{temp.path().string()}};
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

// In a child that runs as nobody, like a user who shares the temporary folder with others:
// a claim through folders, then a second claim through the same folders while the first holds.
struct TwoClaims {
    bool firstGrantedSecondRefused = false;
    bool lockInOwnFolder = false;
};

TwoClaims ClaimTwiceAsNobody(const std::vector<LockFolder>& folders, const fs::path& ownFolder) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        FlockSingleInstance first(folders);
        FlockSingleInstance second(folders);
        const bool agreed = first.claim() && !second.claim();
        const bool own = fs::exists(ownFolder / "tarvoline.lock");
        ::_exit((agreed ? 1 : 0) | (own ? 2 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return {(code & 1) != 0, (code & 2) != 0};
}

bool ClaimAsNobody(const std::vector<LockFolder>& folders) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        ::_exit(FlockSingleInstance(folders).claim() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

struct PlantedFolder {
    const char* what;
    std::function<void(const fs::path& planted, const fs::path& decoy)> plant;
};

class FallbackLockFolder : public testing::TestWithParam<PlantedFolder> {};

// The shared temporary folder's first choice was made by someone else (root here, a stranger
// to nobody), or made open to all, or is a link: the lock goes to the next private folder, and
// two copies of the user still agree on it.
TEST_P(FallbackLockFolder, APlantedFolderIsPassedOver) {
    ASSERT_EQ(::geteuid(), 0u) << "the test plants folders of another user, as root";
    TempFolder temp;
    ::chmod(temp.path().c_str(), 0711);
    const fs::path shared = temp.make("tmp");
    ::chmod(shared.c_str(), 01777);
    const fs::path planted = shared / "tarvoline-65534";
    const fs::path decoy = temp.make("decoy");
    GetParam().plant(planted, decoy);
    const fs::path cache = shared / "cache-of-nobody";
    const TwoClaims claims =
        ClaimTwiceAsNobody({{planted.string(), true}, {cache.string(), true}}, cache);
    EXPECT_TRUE(claims.firstGrantedSecondRefused) << GetParam().what;
    EXPECT_TRUE(claims.lockInOwnFolder) << GetParam().what;
    EXPECT_FALSE(fs::exists(decoy / "tarvoline.lock")) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FallbackLockFolder,
    testing::Values(PlantedFolder{"another user's folder with a lock file open to all",
                                  [](const fs::path& planted, const fs::path&) {
                                      fs::create_directory(planted);
                                      ::chmod(planted.c_str(), 0755);
                                      const fs::path lock = planted / "tarvoline.lock";
                                      std::ofstream{lock};
                                      ::chmod(lock.c_str(), 0666);
                                  }},
                    PlantedFolder{"the user's folder, open to all",
                                  [](const fs::path& planted, const fs::path&) {
                                      fs::create_directory(planted);
                                      ::chmod(planted.c_str(), 0777);
                                      (void)!::chown(planted.c_str(), 65534, 65534);
                                  }},
                    PlantedFolder{"a link to a folder the user owns",
                                  [](const fs::path& planted, const fs::path& decoy) {
                                      ::chmod(decoy.c_str(), 0700);
                                      (void)!::chown(decoy.c_str(), 65534, 65534);
                                      fs::create_directory_symlink(decoy, planted);
                                  }}),
    [](const testing::TestParamInfo<PlantedFolder>& info) { return std::to_string(info.index); });

// A run as root with the runtime folder of nobody (as "sudo -E" gives it): the lock it makes is
// nobody's, and nobody's start agrees on it while root's run holds it. A lock of root's that an
// earlier run left there is replaced by nobody's next start.
TEST(FlockSingleInstance, ARunAsRootInAnotherUsersFolderLeavesThatUserTheLock) {
    ASSERT_EQ(::geteuid(), 0u) << "the test runs as root and as nobody";
    TempFolder temp;
    ::chmod(temp.path().c_str(), 0711);
    const fs::path runtime = temp.make("runtime");
    ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0);
    ::chmod(runtime.c_str(), 0700);
    const fs::path lock = runtime / "tarvoline.lock";
    const std::vector<LockFolder> folders{{runtime.string()}};
    const auto ownerOfLock = [&lock] {
        struct stat status {};
        return ::lstat(lock.c_str(), &status) == 0 ? status.st_uid : ~0u;
    };
    {
        FlockSingleInstance root(folders);
        ASSERT_TRUE(root.claim());
        EXPECT_EQ(ownerOfLock(), 65534u);
        EXPECT_FALSE(ClaimAsNobody(folders)) << "nobody's start ran beside root's run";
    }
    fs::remove(lock);
    std::ofstream{lock};
    ::chmod(lock.c_str(), 0600);
    ASSERT_EQ(ownerOfLock(), 0u);
    EXPECT_TRUE(ClaimTwiceAsNobody(folders, runtime).firstGrantedSecondRefused);
    EXPECT_EQ(ownerOfLock(), 65534u);
}

// A missing fallback folder is made for the user alone.
TEST(FlockSingleInstance, MakesAMissingPrivateFolder) {
    TempFolder temp;
    const fs::path folder = temp.path() / "tarvoline-0";
    FlockSingleInstance lock({{folder.string(), true}});
    ASSERT_TRUE(lock.claim());
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_FALSE(FlockSingleInstance({{folder.string(), true}}).claim());
}

}  // namespace
}  // namespace tarvoline::test
