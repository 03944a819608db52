#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;

// tarvoline create as a user without root's rights: CI runs as root, who may enter and write
// any folder, so the program runs as nobody through setpriv there.
class UnprivilegedRunTest : public ::testing::Test {
  protected:
    UnprivilegedRunTest() : program_(temp.make("program") / "tarvoline"), scratch_(temp.make("s")) {
        fs::copy_file(TARVOLINE_PROGRAM, program_);
        for (const fs::path& path : {temp.path(), program_.parent_path(), program_}) {
            fs::permissions(path, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
        }
    }

    // A folder of the test's own with the given permissions, for everyone.
    std::string folder(const std::string& name, fs::perms perms) const {
        const fs::path made = temp.make(name);
        fs::permissions(made, perms);
        return made.string();
    }

    ChildResult runAsUser(const std::vector<std::string>& args) const {
        const std::vector<std::string> env{"PATH=/usr/bin:/bin", "HOME=/nonexistent"};
        if (::geteuid() != 0) {
            return RunChild(program_, args, env, scratch_);
        }
        std::vector<std::string> asNobody{"--reuid=65534", "--regid=65534", "--clear-groups",
                                          program_.string()};
        asNobody.insert(asNobody.end(), args.begin(), args.end());
        return RunChild("/usr/bin/setpriv", asNobody, env, scratch_);
    }

    TempFolder temp;
    fs::path program_;
    fs::path scratch_;
};

// The stat of a folder under a parent the user may not enter fails with EACCES: for the user
// that folder is not there, as on Windows, and the next folder is still handled.
TEST_F(UnprivilegedRunTest, AFolderTheUserMayNotLookIntoIsNotThereAndTheNextIsHandled) {
    const std::string hidden = temp.make("locked/inside").string();
    folder("locked", fs::perms::none);
    const std::string open = folder("open", fs::perms::all);

    const ChildResult result = runAsUser({"create", hidden, open});

    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err, "'" + hidden + "/' は存在しません\n");
    EXPECT_THAT(result.out, MatchesRegex(open + "/[0-9]{8}\n"));
}

}  // namespace
}  // namespace tarvoline::test
