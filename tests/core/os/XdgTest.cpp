#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Failure.h"
#include "os/linux/DesktopFileManager.h"
#include "os/linux/XdgDesktopFolder.h"
#include "os/linux/XdgOpenFileManager.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

TEST(XdgDesktopFolder, ReadsUserDirsLikeXdgUserDir) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n", "/home/u/デスクトップ"},
        {"  XDG_DESKTOP_DIR=\"/data/desk/\"", "/data/desk"},
        {"XDG_DESKTOP_DIR=\"$HOME/with \\\"quote\\\"\"", "/home/u/with \"quote\""},
        {"XDG_DOWNLOAD_DIR=\"$HOME/dl\"", std::nullopt},
        {"XDG_DESKTOP_DIR=\"relative\"", std::nullopt},
        {"XDG_DESKTOP_DIR=unquoted", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XdgDesktopFolder::parseUserDirs(c.text, "/home/u"), c.expected) << c.text;
    }
}

TEST(XdgDesktopFolder, FallsBackToDesktopInTheHomeFolder) {
    TempFolder config;
    EXPECT_EQ(XdgDesktopFolder("/home/u", config.path().string()).locate(), "/home/u/Desktop");
    std::ofstream(config.path() / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desk\"\n";
    EXPECT_EQ(XdgDesktopFolder("/home/u", config.path().string()).locate(), "/home/u/Desk");
    EXPECT_EQ(XdgDesktopFolder("", config.path().string()).locate(), std::nullopt);
}

TEST(XdgDesktopFolder, AUserDirsFileThatIsNoRegularFileGivesTheFallbackAtOnce) {
    GTEST_FLAG_SET(death_test_style, "fast");
    TempFolder config;
    ASSERT_EQ(::mkfifo((config.path() / "user-dirs.dirs").c_str(), 0644), 0);
    // Opened for reading, the FIFO would wait for a writer for ever: the alarm ends that.
    EXPECT_EXIT(
        {
            ::alarm(1);
            const auto desktop = XdgDesktopFolder("/home/u", config.path().string()).locate();
            std::_Exit(desktop == "/home/u/Desktop" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

std::string ReadWhenWritten(const std::filesystem::path& file) {
    for (int wait = 0; wait < 500 && !std::filesystem::exists(file.string() + ".done"); ++wait) {
        ::usleep(10000);
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(XdgOpenFileManager, HandsTheAbsolutePathOverAsOneArgument) {
    TempFolder temp;
    const auto script = temp.path() / "fake-open";
    const auto log = temp.path() / "argv";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '"
                          << log.string() << "'\ntouch '" << log.string() << ".done'\n";
    ::chmod(script.c_str(), 0755);
    const std::string hostile = (temp.path() / "a b,'c\" $(x) -d").string();

    XdgOpenFileManager(script.string()).open(hostile);

    EXPECT_EQ(ReadWhenWritten(log), "[" + hostile + "]");
}

TEST(XdgOpenFileManager, FailureToStartIsReported) {
    EXPECT_THROW(XdgOpenFileManager("/nonexistent/xdg-open").open("/tmp"), Failure);
}

// A stand-in that ends at once for a folder named "shown", ends with status 4 for one named
// "fails…" and goes on running for one named "stays" (it leaves its pid there).
TEST(XdgOpenFileManager, AFileManagerThatEndsWithAFailureIsToldAndOneStillRunningCountsAsOpened) {
    TempFolder temp;
    const auto script = temp.path() / "stand-in";
    std::ofstream(script)
        << "#!/bin/sh\ncase \"$1\" in\n"
           "*/fails*) exit 4 ;;\n"
           "*/stays) echo $$ >\"$1/pid\"; touch \"$1/pid.done\"; exec sleep 60 ;;\n"
           "esac\n";
    ::chmod(script.c_str(), 0755);
    const std::string stays = temp.make("stays").string();
    XdgOpenFileManager standIn(script.string());

    standIn.open(temp.make("shown").string());
    standIn.open(stays);
    standIn.open(temp.make("fails-1").string());
    standIn.open(temp.make("fails-2").string());
    const std::optional<FailedOpening> failed = standIn.confirmOpened();

    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->folder, (temp.path() / "fails-1").string());
    EXPECT_EQ(failed->reason, script.string() + " ended with status 4");
    const std::string pid = ReadWhenWritten(std::filesystem::path(stays) / "pid");
    ASSERT_FALSE(pid.empty());
    EXPECT_EQ(::kill(std::stoi(pid), 0), 0) << "the wait is over before the one still running";
    ::kill(std::stoi(pid), SIGKILL);
    EXPECT_FALSE(standIn.confirmOpened().has_value()) << "each start is waited for once";

    standIn.open((temp.path() / "shown").string());
    EXPECT_FALSE(standIn.confirmOpened().has_value());
}

// The real xdg-open in a desktop of the test's own that has no file manager, no browser and no
// session bus: it ends with its status 3, which the window tells.
TEST(XdgOpenFileManager, TheRealXdgOpenWithoutAFileManagerIsAFailure) {
    TempFolder temp;
    const std::string root = temp.path().string();
    std::ofstream(temp.path() / "mailcap");
    const ScopedEnvironment environment[] = {
        {"HOME", temp.make("home").string()},
        {"XDG_CONFIG_HOME", temp.make("config").string()},
        {"XDG_CONFIG_DIRS", temp.make("config-dirs").string()},
        {"XDG_DATA_HOME", temp.make("data").string()},
        {"XDG_DATA_DIRS", temp.make("data-dirs").string()},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root + "/no-bus"},
        {"PATH", "/usr/bin:/bin"},
        // The last resort of xdg-open is a browser: none here.
        {"BROWSER", root + "/no-browser"},
        {"MAILCAPS", root + "/mailcap"},
        {"XDG_CURRENT_DESKTOP", std::nullopt},
        {"DESKTOP_SESSION", std::nullopt},
        {"KDE_FULL_SESSION", std::nullopt},
        {"GNOME_DESKTOP_SESSION_ID", std::nullopt},
        {"MATE_DESKTOP_SESSION_ID", std::nullopt},
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
    };
    XdgOpenFileManager xdgOpen;
    DesktopFileManager desktop(xdgOpen);
    const std::string folder = temp.make("made").string();

    desktop.open(folder);
    const std::optional<FailedOpening> failed = desktop.confirmOpened();

    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->folder, folder);
    EXPECT_EQ(failed->reason, "xdg-open ended with status 3");
}

}  // namespace
}  // namespace tarvoline::test
