#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "os/linux/PosixTextFileStore.h"
#include "settings/APIDec.h"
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

TEST(ProfileSave, WritesATemporaryFileChecksEveryStepThenRenamesIt) {
    SaveRun run;
    ASSERT_TRUE(run.commit());

    std::vector<std::string> expected = {"stat", "open", "fchmod"};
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
        const bool temporaryMade = step > 2;  // after stat and open
        EXPECT_EQ(run.entries().size(), temporaryMade ? 2u : 1u) << "a crash cleans nothing up";

        run.calls.crash = false;
        run.calls.failAt = 0;
        EXPECT_TRUE(run.commit());
        EXPECT_EQ(ReadFileBytes(run.path), kNew);
    }
}

TEST(ProfileSave, ATemporaryFileLeftByAnEarlierCrashIsSteppedPast) {
    SaveRun run;
    const std::string leftover = run.path + "." + std::to_string(::getpid()) + "-1.tmp";
    WriteFileBytes(leftover, "half a file");

    EXPECT_TRUE(run.commit());
    EXPECT_EQ(ReadFileBytes(run.path), kNew);
    EXPECT_EQ(ReadFileBytes(leftover), "half a file");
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
    calls.failAt = 2;  // open succeeds, the first read fails

    EXPECT_EQ(profile.GetPrivateProfileIntA("option", "kugiri", -1, path.c_str()), -1);
    ASSERT_EQ(calls.steps, (std::vector<std::string>{"open", "read", "close"}));
    EXPECT_FALSE(profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str()));
    EXPECT_FALSE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));
    EXPECT_EQ(ReadFileBytes(path), kOld);
}

}  // namespace
}  // namespace tarvoline::test
