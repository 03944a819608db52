#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "ChildProcess.h"
#include "PrivateBus.h"
#include "engine/CreateCommand.h"
#include "os/linux/BusNotices.h"
#include "os/linux/DesktopFileManager.h"
#include "os/linux/XdgOpenFileManager.h"
#include "support/CreationFixture.h"

namespace tarvoline::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A private session bus in the fixture's folder, and no startup id from the test's own
// environment.
class DesktopBusTest : public CreationFixture {
  protected:
    DesktopBusTest() { ::unsetenv("DESKTOP_STARTUP_ID"); }
    std::string log(const char* name) const { return (temp.path() / name).string(); }
    // A copy of the real program making today's folder in target, started as a file manager
    // starts it: no terminal on any of its streams, the private bus as the session's.
    ChildResult createAsFileManager(const fs::path& target) {
        const fs::path program = temp.make("program") / "tarvoline";
        fs::copy_file(TARVOLINE_PROGRAM, program);
        fs::permissions(program, fs::perms::owner_all);
        return RunChild(program, {"create", target.string()},
                        {"HOME=" + temp.make("home").string(), "XDG_RUNTIME_DIR=" + log("bus"),
                         "DBUS_SESSION_BUS_ADDRESS=" + bus.address()},
                        temp.make("scratch"));
    }

    PrivateBus bus{temp.make("bus")};
};

TEST_F(DesktopBusTest, TheFileManagerOnTheBusGetsThePercentEncodedUri) {
    StandIn fileManager1(log("fm.log"), {"org.freedesktop.FileManager1"});
    RecordingFileManager fallback;

    DesktopFileManager(fallback).open(temp.path().string() + "/作業 フォルダ/20040301");

    EXPECT_THAT(fileManager1.waitForCalls(1),
                ElementsAre("ShowFolders [\"file://" + temp.path().string() +
                            "/%E4%BD%9C%E6%A5%AD%20%E3%83%95%E3%82%A9%E3%83%AB%E3%83%80/"
                            "20040301\"] \"\""));
    EXPECT_THAT(fallback.opened, IsEmpty());
}

// No file manager on the bus (another service there) or no bus at all: xdg-open is asked, and
// when it is missing too, the made folder is named with the system's reason, not the empty
// last row.
TEST_F(DesktopBusTest, WithoutFileManagerAndXdgOpenTheMessageNamesTheMadeFolder) {
    StandIn other(log("other.log"), {"org.example.Other"});
    XdgOpenFileManager missing("/nonexistent/xdg-open");
    DesktopFileManager opener(missing);
    const EngineServices real{fileSystem, clock, boxes, opener, desktop, home};
    temp.make("a");
    rows[0].text = temp.base() + "a";
    for (const bool withBus : {true, false}) {
        if (!withBus) {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
            fs::remove(temp.path() / "a" / "20040301");
        }
        boxes.then(MessageAnswer::Ok);
        const CreateOutcome outcome = RunCreateCommand(request, real);
        EXPECT_EQ(outcome.end, CreateEnd::Failed) << withBus;
        EXPECT_EQ(boxes.texts().back(), "作成したフォルダを開けませんでした\r\n'" + temp.base() +
                                            "a/20040301'\r\nNo such file or directory")
            << withBus;
    }
    EXPECT_THAT(other.calls(), IsEmpty());
}

TEST_F(DesktopBusTest, ANoticeReachesTheNotificationServiceWithItsMarkupEscaped) {
    StandIn notifications(log("notify.log"), {"org.freedesktop.Notifications"});

    BusNotices().show(NoticeOutcome::Done, "要約", "/tmp/<b> & c");

    EXPECT_THAT(notifications.waitForCalls(2),
                ElementsAre("GetCapabilities",
                            "Notify \"Tarvoline\" 0 \"tarvoline\" \"要約\" "
                            "\"/tmp/&lt;b&gt; &amp; c\" [] [{\"desktop-entry\" "
                            "<\"tarvoline\">}] -1"));
}

// The real program, started as a file manager starts it: no terminal on any of its streams.
TEST_F(DesktopBusTest, CreateHereWithoutATerminalTellsItsOutcomeInANotice) {
    StandIn notifications(log("notify.log"), {"org.freedesktop.Notifications"});
    const ChildResult result = createAsFileManager(temp.make("対象 folder"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(result.out.back(), '\n');
    const std::string made = result.out.substr(0, result.out.size() - 1);
    EXPECT_TRUE(fs::is_directory(made));
    const std::vector<std::string> calls = notifications.waitForCalls(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "Notify \"Tarvoline\" 0 \"tarvoline\" \"日付フォルダを作成しました\" \"" +
                            made + "\" [] [{\"desktop-entry\" <\"tarvoline\">}] -1");
}

// Where the notices have buttons, the notice of a run that made folders offers the undo, and the
// run still ends at once: the wait for the press is a process of its own.
TEST_F(DesktopBusTest, TheNoticeOfCreateHereOffersTheUndo) {
    ::setenv("TARVOLINE_STANDIN_PRESS", "undo", 1);
    StandIn notifications(log("notify.log"), {"org.freedesktop.Notifications"});
    ::unsetenv("TARVOLINE_STANDIN_PRESS");
    const fs::path target = temp.make("target");
    const ChildResult result = createAsFileManager(target);
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::vector<std::string> calls = notifications.waitForCalls(5);
    ASSERT_EQ(calls.size(), 5u) << ::testing::PrintToString(calls);
    EXPECT_THAT(calls[2], ::testing::HasSubstr("[\"undo\" \"元に戻す\"]"));
    EXPECT_THAT(calls[4], ::testing::StartsWith("Notify \"Tarvoline\" 0 \"tarvoline\" "
                                                "\"作成したフォルダを元に戻しました\""));
    EXPECT_TRUE(fs::is_empty(target));
}

}  // namespace
}  // namespace tarvoline::test
