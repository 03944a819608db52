/*
 * Saves large settings files and checks the bytes on disk, both when the file is replaced and when
 * it is rewritten in place. Each case comes from LargeSettingsSaves(): its edit changes the
 * profile in memory, a WritePrivateProfileStringA call with three null names commits the change,
 * and the file must then equal the case's expected bytes. The first test records the file calls of
 * one good commit, then repeats the commit once for each recorded write with that write failing.
 * The second commits as another user in a folder where that user can create no file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "os/linux/PosixTextFileStore.h"
#include "services/FileContents.h"
#include "settings/APIDec.h"
#include "support/AsOtherUser.h"
#include "support/FailingFileCalls.h"
#include "support/FileBytes.h"
#include "support/LargeSettingsSaves.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(LargeSettingsSave, IsWrittenInBlocksAndAFailureAtAnyOfThemLeavesTheOldFile) {
    const std::string old = LargeSettingsFile();
    for (const LargeSettingsSave& save : LargeSettingsSaves()) {
        SCOPED_TRACE(save.name);
        // Fails at the given step of the commit, or at none.
        const auto commit = [&](const std::string& path, int failAt) {
            // Each call builds its own store and profile, because a profile keeps what it read
            // first and would miss the old bytes put back between runs.
            FailingFileCalls calls;
            PosixTextFileStore store(calls);
            PrivateProfile profile(store);
            save.edit(profile, path.c_str());
            // The edit has already read the file by now. Dropping those steps and setting failAt
            // only afterwards makes step 1 the first call of the commit itself.
            calls.steps.clear();
            calls.failAt = failAt;
            const bool saved =
                profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
            return std::pair{saved, calls.steps};
        };
        TempFolder folder;
        const std::string path = (folder.path() / "Tarvoline.ini").string();
        WriteFileBytes(path, old);

        const auto [saved, steps] = commit(path, 0);

        ASSERT_TRUE(saved);
        EXPECT_TRUE(ReadFileBytes(path) == save.expected);
        const auto writes = std::count(steps.begin(), steps.end(), "write");
        // The division rounds down, so this is a lower bound: a last, partly filled block may add
        // one more write.
        EXPECT_GE(writes, static_cast<std::ptrdiff_t>(old.size() / FileContents::kBlockSize));
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] != "write") {
                continue;
            }
            SCOPED_TRACE("failing step " + std::to_string(step + 1));
            // The good commit above has replaced the contents, so the old bytes must be back
            // before a failing run can show that it keeps them.
            WriteFileBytes(path, old);
            // failAt counts from 1 and 0 means no failure, hence the index plus one.
            EXPECT_FALSE(commit(path, static_cast<int>(step + 1)).first);
            EXPECT_TRUE(ReadFileBytes(path) == old);
            EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"Tarvoline.ini"});
        }
    }
}

TEST(LargeSettingsSave, RewrittenInPlaceItHasExactlyTheNewBytes) {
    // Giving the file to another user with chown below takes root's rights.
    ASSERT_EQ(::geteuid(), 0u) << "a file of another owner needs root";
    for (const LargeSettingsSave& save : LargeSettingsSaves()) {
        SCOPED_TRACE(save.name);
        TempFolder folder;
        ::chmod(folder.path().c_str(), 0755);
        const std::string path = (folder.path() / "Tarvoline.ini").string();
        WriteFileBytes(path, LargeSettingsFile());
        ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        // The folder takes no new files from the file's owner: no replacement beside it.
        EXPECT_EQ(AsOtherUser([&] {
                      // The result travels back as a number, 0 for a saved file and 1 for a failed
                      // commit.
                      PosixFileCalls calls;
                      PosixTextFileStore store(calls);
                      PrivateProfile profile(store);
                      save.edit(profile, path.c_str());
                      return profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr,
                                                                path.c_str())
                                 ? 0
                                 : 1;
                  }),
                  0);

        EXPECT_TRUE(ReadFileBytes(path) == save.expected);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // A replacement renamed over the path would bring another inode number, so an equal one
        // shows that the original file was written.
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, rewritten";
        EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"Tarvoline.ini"});
    }
}

}  // namespace
}  // namespace tarvoline::test
