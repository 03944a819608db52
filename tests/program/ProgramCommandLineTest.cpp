#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "ChildProcess.h"
#include "Version.h"
#include "os/linux/FlockSingleInstance.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Today as the program names it, "%Y%m%d" and the like.
std::string Today(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// A copy of the program in its own folder, with the settings file beside it where the program
// looks first, and a home without a display.
class ProgramCommandLineTest : public ::testing::Test {
  protected:
    ProgramCommandLineTest()
        : program_(temp.make("program") / "tarvoline"),
          home_(temp.make("home")),
          runtime_(temp.make("run")),
          scratch_(temp.make("scratch")) {
        fs::copy_file(TARVOLINE_PROGRAM, program_);
        fs::copy_file(TARVOLINE_WINDOW_PART, program_.parent_path() / "tarvoline-window.so");
        fs::permissions(program_, fs::perms::owner_all);
        fs::permissions(runtime_, fs::perms::owner_all);
    }

    fs::path iniPath() const { return program_.parent_path() / "Tarvoline.ini"; }
    // Writes the settings with every "@" standing for the temporary folder.
    void save(std::string text) const {
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) {
            text.replace(at, 1, temp.path().string());
        }
        WriteFileBytes(iniPath(), text);
    }
    std::string at(const std::string& relative) const { return (temp.path() / relative).string(); }

    // Runs the program; whatever it did, the settings file is as it was, and no other one
    // has appeared in the home folder.
    ChildResult run(const std::vector<std::string>& args,
                    const std::vector<std::string>& moreEnv = {}, int out = -1) {
        const bool hadIni = fs::exists(iniPath());
        const std::string before = hadIni ? ReadFileBytes(iniPath()) : std::string();
        std::vector<std::string> env{"PATH=/usr/bin:/bin", "HOME=" + home_.string(),
                                     "XDG_CONFIG_HOME=" + (home_ / ".config").string(),
                                     "XDG_RUNTIME_DIR=" + runtime_.string()};
        env.insert(env.end(), moreEnv.begin(), moreEnv.end());
        if (const char* zone = std::getenv("TZ")) {
            env.push_back(std::string("TZ=") + zone);
        }
        dayBefore_ = Today("%Y%m%d");
        ChildResult result;
        if (const auto redirect = std::find(args.begin(), args.end(), "--redirect");
            redirect != args.end()) {
            // The program's own arguments before "--redirect", a shell redirection after it.
            std::vector<std::string> shell{"-c", "exec \"$0\" \"$@\" " + *(redirect + 1),
                                           program_.string()};
            shell.insert(shell.end(), args.begin(), redirect);
            result = RunChild("/bin/sh", shell, env, scratch_);
        } else {
            result = RunChild(program_, args, env, scratch_, out);
        }
        dayAfter_ = Today("%Y%m%d");
        EXPECT_EQ(fs::exists(iniPath()), hadIni);
        if (hadIni) {
            EXPECT_EQ(ReadFileBytes(iniPath()), before);
        }
        EXPECT_FALSE(fs::exists(home_ / ".config"));
        return result;
    }
    // The lines of out, with "{day}" standing for the day of the run (either day, should the
    // run have crossed midnight).
    ::testing::Matcher<std::string> linesMadeOn(const std::vector<std::string>& lines) const {
        const auto joined = [&](const std::string& day) {
            std::string text;
            for (std::string line : lines) {
                if (const std::size_t at = line.find("{day}"); at != std::string::npos) {
                    line.replace(at, 5, day);
                }
                text += line + "\n";
            }
            return text;
        };
        return AnyOf(joined(dayBefore_), joined(dayAfter_));
    }

    TempFolder temp;
    fs::path program_;
    fs::path home_;
    fs::path runtime_;
    fs::path scratch_;
    std::string dayBefore_;
    std::string dayAfter_;
};

const char* const kRowsIni =
    "; kept by hand\r\n"
    "[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n"
    "[history_path_text0]\r\npath0=@/a\r\npath1=  @/b  \r\n"
    "[option]\r\ndate_time0=True\r\ndate_format=0\r\nwindow_open=1\r\nauto_exit=1\r\n";

TEST_F(ProgramCommandLineTest, HelpPrintsTheUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"create", "-h"}}) {
        const ChildResult result = run(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_THAT(result.out, StartsWith("Usage: tarvoline\n"));
        EXPECT_THAT(result.out, HasSubstr("--dry-run"));
        EXPECT_THAT(result.err, IsEmpty());
    }
}

TEST_F(ProgramCommandLineTest, VersionPrintsTheNameAndTheProjectVersion) {
    const ChildResult result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "tarvoline " TARVOLINE_VERSION "\n");
    EXPECT_THAT(result.err, IsEmpty());
}

TEST_F(ProgramCommandLineTest, WithoutArgumentsTheWindowStartsAsBefore) {
    const ChildResult result = run({});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, StartsWith("Tarvoline needs a graphical session"));
}

// Qt aborts on a display it cannot reach; the program says so in its one line first.
TEST_F(ProgramCommandLineTest, ADisplayThatCannotBeReachedIsOneLineAndStatusOne) {
    const std::string noServer = ":" + std::to_string(40000 + ::getpid() % 20000);
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X" + noServer.substr(1)));
    const std::vector<std::vector<std::string>> environments{
        {"DISPLAY=" + noServer},
        {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + noServer, "WAYLAND_DISPLAY=wayland-0"},
        {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + (scratch_ / "no-compositor").string()},
    };
    for (const std::vector<std::string>& env : environments) {
        const ChildResult result = run({}, env);
        EXPECT_EQ(result.exitCode, 1) << env.front();
        EXPECT_THAT(result.err, StartsWith("Tarvoline needs a graphical session: the display \""));
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST_F(ProgramCommandLineTest, TheCommandLineRunsWithoutTheWindowPartWhichTheWindowNeeds) {
    fs::remove(program_.parent_path() / "tarvoline-window.so");
    temp.make("a");
    const ChildResult made = run({"create", at("a")});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_THAT(made.out, linesMadeOn({at("a/{day}")}));

    const ChildResult window = run({});
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_THAT(window.err, StartsWith("tarvoline: the window part could not be loaded\n"
                                       "tarvoline-window.so is not there: " +
                                       program_.parent_path().string() + "/tarvoline-window.so, "));
}

TEST_F(ProgramCommandLineTest, SavedRowsAreUsedWithoutADisplay) {
    temp.make("a");
    temp.make("b");
    save(kRowsIni);
    const ChildResult result = run({"create"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, linesMadeOn({at("a/{day}"), at("b/{day}")}));
    EXPECT_THAT(result.err, IsEmpty());
    EXPECT_TRUE(fs::is_directory(at("a/" + dayAfter_)) || fs::is_directory(at("a/" + dayBefore_)));
}

TEST_F(ProgramCommandLineTest, FoldersGivenAreUsedInsteadOfTheSavedPlace) {
    temp.make("c");
    temp.make("d d");
    save("[history_path0]\r\nOptDir0=False\r\nOptDir1=True\r\n");
    const ChildResult result = run({"create", at("c"), at("d d") + "/"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, linesMadeOn({at("c/{day}"), at("d d/{day}")}));
    EXPECT_FALSE(fs::exists(home_ / "Desktop"));
}

TEST_F(ProgramCommandLineTest, OptionsOverrideTheSavedChoices) {
    temp.make("a");
    save(kRowsIni);
    const ChildResult result = run({"create", "--date-format=yymm", "--separate", "ymd,num",
                                    "--separator", "_", "--numbers", "1-2"});
    EXPECT_EQ(result.exitCode, 1) << "the second saved row is gone";
    const std::string month = Today("%y_%m");
    EXPECT_EQ(result.out, at("a/" + month + "_001") + "\n" + at("a/" + month + "_002") + "\n");
    EXPECT_EQ(result.err, "'" + at("b/") + "' は存在しません\n");
}

TEST_F(ProgramCommandLineTest, ADryRunMakesNothing) {
    temp.make("a");
    const ChildResult result = run({"create", "--dry-run", at("a")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, linesMadeOn({at("a/{day}")}));
    EXPECT_TRUE(fs::is_empty(at("a")));
}

TEST_F(ProgramCommandLineTest, UndoTakesBackTheLastRunThatMadeFolders) {
    const fs::path journal = program_.parent_path() / "Tarvoline.undo";
    fs::create_directory(scratch_ / "rel");
    // The child runs in this test's current folder.
    const std::string rel = fs::relative(scratch_ / "rel").string();
    EXPECT_EQ(run({"create", "--dry-run", rel}).exitCode, 0);
    EXPECT_FALSE(fs::exists(journal)) << "a dry run makes nothing to undo";

    const ChildResult made = run({"create", "--numbers", "1-2", rel});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // Recorded as they name the folders from anywhere, for an undo run in another folder.
    EXPECT_THAT(ReadFileBytes(journal), HasSubstr(" " + (fs::current_path() / rel).string() + "/"));
    const ChildResult undone = run({"undo"});
    EXPECT_EQ(undone.exitCode, 0) << undone.err;
    EXPECT_EQ(std::count(undone.out.begin(), undone.out.end(), '\n'), 2);
    EXPECT_TRUE(fs::is_empty(scratch_ / "rel"));

    const ChildResult again = run({"undo"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_THAT(again.err, HasSubstr("nothing to undo"));
}

TEST_F(ProgramCommandLineTest, AnExistingNameAndAMissingFolderAreLeftOutWithExitCode1) {
    const std::string day = Today("%Y%m%d");
    temp.make("a/" + day);
    temp.make("c");
    const ChildResult result = run({"create", at("a"), at("gone"), at("c")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, at("c/" + day) + "\n");
    EXPECT_EQ(result.err,
              "'" + at("a/" + day) + "' は既に存在します\n'" + at("gone/") + "' は存在しません\n");
}

TEST_F(ProgramCommandLineTest, MessagesStayInOrderWithTheFoldersMadeIntoOnePipe) {
    const std::string day = Today("%Y%m%d");
    temp.make("a");
    temp.make("c/" + day);
    const ChildResult result = run({"create", at("a"), at("c"), "--redirect", "2>&1"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, at("a/" + day) + "\n'" + at("c/" + day) + "' は既に存在します\n");
}

TEST_F(ProgramCommandLineTest, AListThatCannotBeWrittenIsAFailure) {
    temp.make("a");
    const ChildResult result = run({"create", at("a"), "--redirect", ">/dev/full"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, StartsWith("tarvoline: the list of folders could not be written"));
    EXPECT_THAT(result.err, HasSubstr(std::strerror(ENOSPC)));
    EXPECT_FALSE(fs::is_empty(at("a"))) << "the folder itself is made";
}

// A reader that has already gone: the folder is made, and what cannot reach the reader is a
// failure told on standard error, never a silent end by SIGPIPE.
TEST_F(ProgramCommandLineTest, AClosedPipeIsAFailureToldOnStandardError) {
    temp.make("a");
    struct Case {
        std::vector<std::string> args;
        const char* what;
    };
    for (const Case& c : {Case{{"create", at("a")}, "the list of folders"},
                          Case{{"--help"}, "the help"}, Case{{"--version"}, "the version"}}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        const ChildResult result = run(c.args, {}, ends[1]);
        ::close(ends[1]);
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_EQ(result.err, std::string("tarvoline: ") + c.what +
                                  " could not be written to standard output\n" +
                                  std::strerror(EPIPE) + "\n");
    }
    EXPECT_FALSE(fs::is_empty(at("a"))) << "the folder itself is made";
}

TEST_F(ProgramCommandLineTest, AFailureEndsWithExitCode2) {
    // A file where the desktop folder must be.
    WriteFileBytes(home_ / "Desktop", "not a folder");
    save("[history_path0]\r\nOptDir0=False\r\nOptDir1=True\r\n");
    const ChildResult result = run({"create"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.out, IsEmpty());
    EXPECT_EQ(result.err, "フォルダを正常に作成できませんでした\n'" + (home_ / "Desktop").string() +
                              "/'\n" + std::strerror(ENOTDIR) + "\n");
}

TEST_F(ProgramCommandLineTest, AWrongOptionIsOneLineAndExitCode2) {
    temp.make("a");
    const ChildResult result = run({"create", "--days", "1000", at("a")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.out, IsEmpty());
    EXPECT_EQ(result.err,
              "tarvoline: --days takes a whole number of days from -999 to 999, not '1000' "
              "(see 'tarvoline --help')\n");
    EXPECT_TRUE(fs::is_empty(at("a")));
}

// An option that is none of Qt's is answered on the command line; the toolkit's own still go
// to the window, which here says it has no display.
TEST_F(ProgramCommandLineTest, AnUnknownOptionIsAUsageErrorAndQtsOwnStillStartTheWindow) {
    for (const char* unknown : {"--bogus", "-V", "-"}) {
        const ChildResult result = run({unknown});
        EXPECT_EQ(result.exitCode, 2) << unknown;
        EXPECT_THAT(result.out, IsEmpty());
        EXPECT_EQ(result.err, std::string("tarvoline: unknown option '") + unknown +
                                  "' (see 'tarvoline --help')\n");
    }
    const ChildResult window = run({"-session", "restored-1", "-platform", "xcb"});
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_THAT(window.err, StartsWith("Tarvoline needs a graphical session"));
}

// The command line's own words, its help and its usage errors, follow the user's language; with
// none that has a catalogue they are English, which scripts read.
TEST_F(ProgramCommandLineTest, HelpAndUsageErrorsAreJapaneseUnderAJapaneseLocale) {
    const std::vector<std::string> japanese{"LANG=ja_JP.UTF-8"};
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"undo", "--help"}}) {
        const ChildResult help = run(args, japanese);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_THAT(help.out, StartsWith("使い方: tarvoline\n"));
        EXPECT_THAT(help.out, HasSubstr("  --dry-run                作成するものを表示するだけで"));
        EXPECT_THAT(help.out, HasSubstr("\"tarvoline setup-file-managers\" は"));
        EXPECT_THAT(help.err, IsEmpty());
    }
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Case& refused : {
             Case{{"create", "--days", "1000"},
                  "--days に指定できるのは -999 から 999 までの整数の日数です ('1000' "
                  "は指定できません)"},
             Case{{"create", "--numbers", "9-3"},
                  "--numbers: 終了番号 '3' が開始番号 '9' より小さくなっています"},
             Case{{"create", "--mode", "week"},
                  "--mode に指定できるのは date, datetime または 0 から 1 です ('week' "
                  "は指定できません)"},
             Case{{"--bogus"}, "'--bogus' というオプションはありません"},
             Case{{"undo", "now"},
                  "undo に指定できるのは --dry-run だけです ('now' は指定できません)"},
         }) {
        const ChildResult result = run(refused.args, japanese);
        EXPECT_EQ(result.exitCode, 2) << refused.error;
        EXPECT_EQ(result.err,
                  "tarvoline: " + refused.error + " ('tarvoline --help' を参照してください)\n");
    }
}

TEST_F(ProgramCommandLineTest, HelpAndUsageErrorsAreEnglishWhenNoCatalogueSpeaksTheLanguage) {
    for (const std::vector<std::string>& env :
         {std::vector<std::string>{"LANG=en_US.UTF-8"},
          std::vector<std::string>{"LANG=de_DE.UTF-8"},
          std::vector<std::string>{"LC_ALL=POSIX", "LANG=ja_JP.UTF-8"},
          std::vector<std::string>{"LANG=C.UTF-8", "LANGUAGE=ja"}}) {
        EXPECT_THAT(run({"--help"}, env).out, StartsWith("Usage: tarvoline\n")) << env.front();
        EXPECT_EQ(run({"undo", "now"}, env).err,
                  "tarvoline: undo takes only --dry-run, not 'now' (see 'tarvoline --help')\n")
            << env.front();
    }
}

// The run's own failures that are no usage errors speak the user's language as well: a journal
// that cannot be written (a folder where it must go), and a help that cannot reach its reader.
TEST_F(ProgramCommandLineTest, RunFailuresAreInTheUsersLanguage) {
    fs::create_directory(program_.parent_path() / "Tarvoline.undo");
    temp.make("a");
    struct Case {
        std::vector<std::string> env;
        std::string cannotUndo;
        std::string helpNotWritten;
    };
    for (const Case& c : {Case{{"LANG=en_US.UTF-8"},
                               "this run cannot be undone: ",
                               "the help could not be written to standard output"},
                          Case{{"LANG=ja_JP.UTF-8"},
                               "この実行は元に戻せません: ",
                               "ヘルプを標準出力に書き込めませんでした"}}) {
        const ChildResult made = run({"create", at("a")}, c.env);
        EXPECT_EQ(made.exitCode, 0) << "the folder is made all the same";
        EXPECT_THAT(made.err,
                    StartsWith("tarvoline: " + c.cannotUndo +
                               (program_.parent_path() / "Tarvoline.undo").string() + ": "));
        fs::remove_all(at("a"));
        fs::create_directory(at("a"));

        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        const ChildResult help = run({"--help"}, c.env, ends[1]);
        ::close(ends[1]);
        EXPECT_EQ(help.exitCode, 2);
        EXPECT_EQ(help.err, "tarvoline: " + c.helpNotWritten + "\n" + std::strerror(EPIPE) + "\n");
    }
}

// Undo's own lines too; the reasons the system gives stay as it gives them.
TEST_F(ProgramCommandLineTest, UndoSpeaksTheUsersLanguage) {
    const std::pair<std::string, std::string> cases[] = {
        {"LANG=en_US.UTF-8",
         "tarvoline: nothing to undo: no run has made a folder since the last undo\n"},
        {"LANG=ja_JP.UTF-8",
         "tarvoline: 元に戻すものがありません: "
         "前回元に戻してから、フォルダを作成した実行はありません\n"},
    };
    for (const auto& [language, nothingToUndo] : cases) {
        const ChildResult nothing = run({"undo"}, {language});
        EXPECT_EQ(nothing.exitCode, 1);
        EXPECT_EQ(nothing.err, nothingToUndo);
    }
}

TEST_F(ProgramCommandLineTest, RunsWhileTheWindowIsOpen) {
    temp.make("a");
    FlockSingleInstance window({{runtime_.string()}});
    ASSERT_TRUE(window.claim());
    const ChildResult result = run({"create", at("a")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, linesMadeOn({at("a/{day}")}));
}

}  // namespace
}  // namespace tarvoline::test
