#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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
    UnprivilegedRunTest()
        : program_(temp.make("program") / "tarvoline"),
          scratch_(temp.make("s")),
          config_(folder("config", fs::perms::all)) {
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

    ChildResult runAsUser(const std::vector<std::string>& args,
                          const std::vector<std::string>& moreEnv = {}) const {
        // A home the user cannot write, and a settings folder, where a run's undo is kept, that
        // it can.
        std::vector<std::string> env{"PATH=/usr/bin:/bin", "HOME=/nonexistent",
                                     "XDG_CONFIG_HOME=" + config_};
        env.insert(env.end(), moreEnv.begin(), moreEnv.end());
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
    std::string config_;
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

// A folder the user may enter but not write into: the real run fails there with the system's
// reason and names what it did not handle; the dry run, which writes nothing, says the same.
TEST_F(UnprivilegedRunTest, ADryRunFailsWhereAndWhyTheRealRunFails) {
    const std::string readOnly =
        folder("read-only", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::string open = folder("open", fs::perms::all);
    const std::string expected = "フォルダを正常に作成できませんでした\n'" + readOnly + "/'\n" +
                                 std::strerror(EACCES) +
                                 "\ntarvoline: not handled after the failure: " + open + "\n";

    for (const bool dryRun : {true, false}) {
        std::vector<std::string> args{"create", readOnly, open};
        if (dryRun) {
            args.push_back("--dry-run");
        }
        const ChildResult result = runAsUser(args);
        EXPECT_EQ(result.exitCode, 2) << (dryRun ? "dry run" : "run");
        EXPECT_EQ(result.err, expected) << (dryRun ? "dry run" : "run");
        EXPECT_EQ(result.out, "");
    }
    EXPECT_TRUE(fs::is_empty(readOnly));
    EXPECT_TRUE(fs::is_empty(open));
}

// The reason is the system's own text in the user's language: a Japanese locale, made for the
// test in its own folder, gives the Japanese text.
TEST_F(UnprivilegedRunTest, TheReasonIsInTheUsersLanguage) {
    const fs::path locales = temp.make("locales");
    const ChildResult made = RunChild(
        "/usr/bin/localedef", {"-i", "ja_JP", "-f", "UTF-8", (locales / "ja_JP.UTF-8").string()},
        {"PATH=/usr/bin:/bin"}, scratch_);
    ASSERT_TRUE(fs::is_directory(locales / "ja_JP.UTF-8")) << made.err;
    fs::permissions(locales,
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::string readOnly =
        folder("read-only", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);

    // glibc keeps the LOCPATH list it splits for newlocale, once a process: a leak of the C
    // library's own that the sanitizer build would report as the program's.
    const fs::path suppressions = temp.path() / "lsan.supp";
    std::ofstream(suppressions) << "leak:__argz_add_sep\n";
    fs::permissions(suppressions,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    const ChildResult result =
        runAsUser({"create", readOnly},
                  {"LANG=ja_JP.UTF-8", "LOCPATH=" + locales.string(),
                   "LSAN_OPTIONS=print_suppressions=0:suppressions=" + suppressions.string()});

    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "フォルダを正常に作成できませんでした\n'" + readOnly + "/'\n許可がありません\n");
}

}  // namespace
}  // namespace tarvoline::test
