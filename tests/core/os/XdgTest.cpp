#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Failure.h"
#include "os/linux/XdgDesktopFolder.h"
#include "os/linux/XdgOpenFileManager.h"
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

}  // namespace
}  // namespace tarvoline::test
