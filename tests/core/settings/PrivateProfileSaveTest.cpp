#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "os/linux/PosixTextFileStore.h"
#include "settings/APIDec.h"
#include "support/AsOtherUser.h"
#include "support/FailingFileCalls.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

constexpr std::string_view kOld = "[option]\r\nkugiri=0\r\n; kept\r\n";
constexpr std::string_view kNew = "[option]\r\nkugiri=1\r\nauto_exit=1\r\n; kept\r\n";

// An existing settings file, read and changed in memory; what is left is the commit.
class SaveRun {
  public:
    SaveRun() {
        WriteFileBytes(path, kOld);
        ::chmod(path.c_str(), 0640);
        profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str());
        profile.WritePrivateProfileStringA("option", "auto_exit", "1", path.c_str());
        calls.steps.clear();
        // Several writes per save, so that each of them gets its turn to fail.
        calls.writeLimit = 16;
    }
    bool commit() {
        return profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TempFolder folder;
    std::string path = (folder.path() / "Tarvoline.ini").string();
    FailingFileCalls calls;
    PosixTextFileStore store{calls};
    PrivateProfile profile{store};
};

std::vector<std::string> StepsOfASuccessfulSave() {
    SaveRun run;
    EXPECT_TRUE(run.commit());
    return run.calls.steps;
}

// Sets the file's times back, as a leftover of a save killed a while ago has them.
void MakeOld(const std::filesystem::path& file) {
    const struct timespec times[2] = {{std::time(nullptr) - 3600, 0},
                                      {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(ProfileSave, WritesATemporaryFileChecksEveryStepThenRenamesIt) {
    SaveRun run;
    ASSERT_TRUE(run.commit());

    std::vector<std::string> expected = {"lstat", "access", "open", "flock", "fstat", "fchmod"};
    expected.insert(expected.end(), (kNew.size() + 15) / 16, "write");
    expected.insert(expected.end(), {"fsync", "close", "rename"});
    EXPECT_EQ(run.calls.steps, expected);
    EXPECT_EQ(ReadFileBytes(run.path), kNew);
    EXPECT_EQ(run.entries(), std::vector<std::string>{"Tarvoline.ini"});
    struct stat status {};
    ASSERT_EQ(::stat(run.path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "the file keeps its permissions";
}

TEST(ProfileSave, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
    const std::vector<std::string> steps = StepsOfASuccessfulSave();
    for (std::size_t step = 1; step <= steps.size(); ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step) + ", " + steps[step - 1]);
        SaveRun run;
        run.calls.failAt = static_cast<int>(step);

        EXPECT_FALSE(run.commit());
        EXPECT_EQ(ReadFileBytes(run.path), kOld);
        EXPECT_EQ(run.entries(), std::vector<std::string>{"Tarvoline.ini"});

        run.calls.failAt = 0;
        EXPECT_TRUE(run.commit()) << "the writes wait in memory for another try";
        EXPECT_EQ(ReadFileBytes(run.path), kNew);
    }
}

TEST(ProfileSave, ACrashAtAnyStepLeavesTheOldFileAndTheNextSaveWorks) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::vector<std::string> steps = StepsOfASuccessfulSave();
    for (std::size_t step = 1; step <= steps.size(); ++step) {
        SCOPED_TRACE("crashing at step " + std::to_string(step) + ", " + steps[step - 1]);
        SaveRun run;
        run.calls.failAt = static_cast<int>(step);
        run.calls.crash = true;

        EXPECT_EXIT(
            {
                run.commit();
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(FailingFileCalls::kCrashed), "");
        EXPECT_EQ(ReadFileBytes(run.path), kOld);
        const bool temporaryMade = step > 3;  // after lstat, access and open
        EXPECT_EQ(run.entries().size(), temporaryMade ? 2u : 1u) << "a crash cleans nothing up";

        for (const auto& name : run.entries()) {
            MakeOld(run.folder.path() / name);
        }
        run.calls.crash = false;
        run.calls.failAt = 0;
        EXPECT_TRUE(run.commit());
        EXPECT_EQ(ReadFileBytes(run.path), kNew);
        EXPECT_EQ(run.entries(), std::vector<std::string>{"Tarvoline.ini"})
            << "the next save removes what the killed one left";
    }
}

TEST(ProfileSave, TemporaryFilesOfKilledSavesAreRemovedByTheNextSaveAndNothingElse) {
    SaveRun run;
    const std::filesystem::path folder = run.folder.path();
    const std::vector<std::string> stale = {".Tarvoline.ini.0123456789abcdef.tmp"};
    const std::vector<std::string> kept = {
        ".Tarvoline.ini.0123456789abcdee.tmp",  // fresh: its save may not have locked it yet
        ".Tarvoline.ini.0123456789abcded.tmp",  // locked: its save is still writing
        ".Tarvoline.ini.0123456789abcdec.tmp",  // another user's: no save of this user made it
        ".Tarvoline.ini.0123456789ABCDEF.tmp",  // not a name this program makes
        ".Tarvoline.ini.12345.tmp",
        "Tarvoline.ini.bak",
        "Tarvoline.ini.x-1.tmp",
        "Tarvoline.ini.4242-1.tmp",  // the shape of a name older saves made, or a user's own
        "Tarvoline.ini.2024-12.tmp",
        ".Other.ini.0123456789abcdef.tmp",
    };
    for (const auto& name : stale) {
        WriteFileBytes(folder / name, "half a file");
        MakeOld(folder / name);
    }
    for (const auto& name : kept) {
        WriteFileBytes(folder / name, "not ours to remove");
        if (name != kept.front()) {
            MakeOld(folder / name);
        }
    }
    ASSERT_EQ(::chown((folder / kept[2]).c_str(), kOtherUser, kOtherGroup), 0);
    std::filesystem::create_symlink("Tarvoline.ini.bak",
                                    folder / ".Tarvoline.ini.fedcba9876543210.tmp");
    const int lockHolder = ::open((folder / kept[1]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(lockHolder, LOCK_EX), 0);

    EXPECT_TRUE(run.commit());
    ::close(lockHolder);

    std::vector<std::string> expected = kept;
    expected.push_back(".Tarvoline.ini.fedcba9876543210.tmp");
    expected.push_back("Tarvoline.ini");
    std::vector<std::string> left = run.entries();
    std::sort(expected.begin(), expected.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(ReadFileBytes(run.path), kNew);
}

TEST(ProfileSave, ThroughASymbolicLinkOnlyTheTargetsOwnTemporaryFilesAreRemoved) {
    TempFolder folder;
    const std::filesystem::path elsewhere = folder.make("other-program");
    const std::string link = (folder.path() / "Tarvoline.ini").string();
    WriteFileBytes(elsewhere / "app.conf", kOld);
    ASSERT_EQ(::symlink((elsewhere / "app.conf").c_str(), link.c_str()), 0);
    const std::vector<std::string> othersFiles = {"app.conf.1234-5.tmp",
                                                  ".Tarvoline.ini.0123456789abcdef.tmp"};
    for (const auto& name : othersFiles) {
        WriteFileBytes(elsewhere / name, "another program's");
        MakeOld(elsewhere / name);
    }
    WriteFileBytes(elsewhere / ".app.conf.0123456789abcdef.tmp", "half a file");
    MakeOld(elsewhere / ".app.conf.0123456789abcdef.tmp");
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);

    profile.WritePrivateProfileStringA("option", "kugiri", "1", link.c_str());
    profile.WritePrivateProfileStringA("option", "auto_exit", "1", link.c_str());
    EXPECT_TRUE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, link.c_str()));

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".Tarvoline.ini.0123456789abcdef.tmp", "app.conf",
                                              "app.conf.1234-5.tmp"}))
        << "only the leftover of a save of the file itself is gone";
    EXPECT_EQ(ReadFileBytes(elsewhere / "app.conf"), kNew);
}

TEST(ProfileSave, ANewFileIsMadeWithTheUsualPermissions) {
    TempFolder folder;
    const std::string path = (folder.path() / "Tarvoline.ini").string();
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);
    const mode_t mask = ::umask(022);
    profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str());
    EXPECT_TRUE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(ProfileSave, AFileThatFailedToReadIsNotWrittenOver) {
    TempFolder folder;
    const std::string path = (folder.path() / "Tarvoline.ini").string();
    WriteFileBytes(path, kOld);
    FailingFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);
    calls.failAt = 3;  // open and fstat succeed, the first read fails

    EXPECT_EQ(profile.GetPrivateProfileIntA("option", "kugiri", -1, path.c_str()), -1);
    ASSERT_EQ(calls.steps, (std::vector<std::string>{"open", "fstat", "read", "close"}));
    EXPECT_FALSE(profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str()));
    EXPECT_FALSE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));
    EXPECT_EQ(ReadFileBytes(path), kOld);
}

}  // namespace
}  // namespace tarvoline::test
