#include <gtest/gtest.h>

#include <fstream>

#include "base/PathSeparator.h"
#include "engine/CreateCommand.h"
#include "support/CreationFixture.h"

#ifndef _WIN32
#include <sys/stat.h>

#include <cerrno>

#include "os/linux/SystemReason.h"
#endif

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CreateCommandTest : public CreationFixture {
  protected:
    void run() {
        RunCreateCommand(form, services, [this] { ++finishingRuns; });
    }
    std::string base(const std::string& relative) const {
        return (temp.path() / relative).string() + kPathSeparator;
    }
    std::string confirmation(const std::string& base) const {
        return "'" + base + "20040301' を作成します";
    }

    int finishingRuns = 0;
};

TEST_F(CreateCommandTest, EveryUsableRowIsAskedInTurnAndOpenedAfterwardsInRowOrder) {
    temp.make("a");
    temp.make("b/20040301");
    temp.make("c");
    form.cmbPath(0).setText("  " + (temp.path() / "a").string() + "  ");
    form.cmbPath(1).setText((temp.path() / "b").string());
    form.cmbPath(2).setText(base("c"));
    // The file manager is not started while the rows are still being handled.
    std::vector<std::size_t> openedAtEachBox;
    boxes.then(MessageAnswer::Ok).then(MessageAnswer::Ok).then(MessageAnswer::Ok);
    struct Watching final : MessageBoxes {
        Watching(MessageBoxes& inner, const RecordingFileManager& manager,
                 std::vector<std::size_t>& log)
            : inner(inner), manager(manager), log(log) {}
        MessageAnswer show(const MessageRequest& request) override {
            log.push_back(manager.opened.size());
            return inner.show(request);
        }
        MessageBoxes& inner;
        const RecordingFileManager& manager;
        std::vector<std::size_t>& log;
    } watching(boxes, fileManager, openedAtEachBox);
    EngineServices watched{fileSystem, clock, watching, fileManager, desktop};

    RunCreateCommand(form, watched, [this] { ++finishingRuns; });

    EXPECT_THAT(boxes.texts(), ElementsAre(confirmation(base("a")), confirmation(base("b")),
                                           "'" + base("b") + "20040301' は既に存在します",
                                           confirmation(base("c"))));
    EXPECT_THAT(openedAtEachBox, ElementsAre(0u, 0u, 0u, 0u));
    EXPECT_THAT(fileManager.opened, ElementsAre(base("a") + "20040301", base("c") + "20040301"));
    // Every row is visited, so the last, empty, row is the last base folder handled.
    EXPECT_EQ(form.dirpath, "");
    EXPECT_EQ(finishingRuns, 1);
}

TEST_F(CreateCommandTest, CancelAtOneRowStillAsksTheNext) {
    temp.make("a");
    temp.make("b");
    form.cmbPath(0).setText(base("a"));
    form.cmbPath(3).setText(base("b"));
    boxes.then(MessageAnswer::Cancel).then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre(confirmation(base("a")), confirmation(base("b"))));
    EXPECT_THAT(entries(), ElementsAre("a", "b", "b/20040301"));
    EXPECT_THAT(fileManager.opened, ElementsAre(base("b") + "20040301"));
}

TEST_F(CreateCommandTest, MissingRowFolderIsNamedWithTheAppendedSeparatorAndTheNextRowGoesOn) {
    temp.make("b");
    { std::ofstream(temp.path() / "file") << "not a folder"; }
    form.cmbPath(0).setText((temp.path() / "missing").string());
    form.cmbPath(1).setText((temp.path() / "file").string());
    form.cmbPath(2).setText(base("b"));
    boxes.then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(),
                ElementsAre("'" + base("missing") + "' は存在しません",
                            "'" + base("file") + "' は存在しません", confirmation(base("b"))));
    EXPECT_TRUE(isFolder("b/20040301"));
    EXPECT_EQ(finishingRuns, 1);
}

TEST_F(CreateCommandTest, NoUsableRowIsReportedAndTheRunStillFinishes) {
    temp.make("a");
    form.cmbPath(1).setText("   ");
    form.cmbPath(2).setText(base("a"));
    form.chkMakeDir(2).setValue(1);
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre("フォルダが指定されていません"));
    EXPECT_THAT(entries(), ElementsAre("a"));
    EXPECT_EQ(finishingRuns, 1);
}

TEST_F(CreateCommandTest, DesktopIgnoresTheRows) {
    temp.make("Desktop");
    form.cmbPath(0).setText((temp.path() / "missing").string());
    form.optDir(1).setValue(true);
    boxes.then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre(confirmation(base("Desktop"))));
    EXPECT_THAT(fileManager.opened, ElementsAre(base("Desktop") + "20040301"));
    EXPECT_EQ(form.dirpath, base("Desktop"));
}

TEST_F(CreateCommandTest, UnknownDesktopMeansTheRootFolder) {
    FixedDesktopFolder unknown(std::nullopt);
    EngineServices noDesktop{fileSystem, clock, boxes, fileManager, unknown};
    form.optDir(1).setValue(true);
    boxes.then(MessageAnswer::Cancel);
    RunCreateCommand(form, noDesktop, {});
    const std::string root(1, kPathSeparator);
    EXPECT_THAT(boxes.texts(), ElementsAre("'" + root + "20040301' を作成します"));
    EXPECT_EQ(form.dirpath, root);
}

TEST_F(CreateCommandTest, MissingDayCountStopsBeforeAnythingElse) {
    temp.make("a");
    form.cmbPath(0).setText(base("a"));
    for (int choice : {3, 4}) {
        for (const char* count : {"", "  "}) {
            form.cmbSetDate.setListIndex(choice);
            form.txtDate.setText(count);
            run();
        }
    }
    EXPECT_THAT(boxes.texts(), ElementsAre("日付が指定されていません", "日付が指定されていません",
                                           "日付が指定されていません", "日付が指定されていません"));
    EXPECT_EQ(form.focused(), &form.txtDate);
    EXPECT_THAT(entries(), ElementsAre("a"));
    EXPECT_EQ(finishingRuns, 0);
}

TEST_F(CreateCommandTest, FixedDateChoicesNeedNoDayCount) {
    temp.make("a");
    form.cmbPath(0).setText(base("a"));
    form.txtDate.setText("");
    form.cmbSetDate.setListIndex(2);
    boxes.then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre("'" + base("a") + "20040302' を作成します"));
}

// What the failing row's message gives as the reason: the injected one, or what the system says
// when asked to make the folder there.
std::string RefusalReason(bool injected, [[maybe_unused]] const std::string& base) {
    if (injected) {
        return "injected failure";
    }
#ifdef _WIN32
    return {};
#else
    return ::mkdir((base + "20040301").c_str(), 0777) == 0 ? "made" : SystemReason(errno);
#endif
}

TEST_F(CreateCommandTest, FailureOnARowKeepsEarlierFoldersAndEndsTheRun) {
    // Row 2 exists, but no folder can be made in it: once by injection, and where the system has
    // such a folder for everyone, once by the system.
#ifdef _WIN32
    for (const bool injected : {true}) {
#else
    for (const bool injected : {true, false}) {
#endif
        SCOPED_TRACE(injected ? "injected" : "refused by the system");
        TempFolder rows;
        const auto rowBase = [&](const char* name) {
            std::filesystem::create_directories(rows.path() / name);
            return (rows.path() / name).string() + kPathSeparator;
        };
        const std::string failedBase = injected ? rowBase("c") : "/proc/self/";
        form.cmbPath(0).setText(rowBase("a"));
        form.cmbPath(1).setText(rowBase("b"));
        form.cmbPath(2).setText(failedBase);
        form.cmbPath(3).setText(rowBase("d"));
        fileSystem.poisonedPrefix = injected ? failedBase + "20040301" : "";
        fileManager.opened.clear();
        ScriptedMessageBoxes session;
        session.then(MessageAnswer::Ok).then(MessageAnswer::Ok).then(MessageAnswer::Ok);
        EngineServices scripted{fileSystem, clock, session, fileManager, desktop};
        int finished = 0;

        RunCreateCommand(form, scripted, [&] { ++finished; });

        EXPECT_EQ(session.texts().back(), "フォルダを正常に作成できませんでした\r\n'" + failedBase +
                                              "'\r\n" + RefusalReason(injected, failedBase));
        EXPECT_EQ(session.shown().size(), 4u);
        EXPECT_TRUE(std::filesystem::is_directory(rows.path() / "a/20040301"));
        EXPECT_TRUE(std::filesystem::is_directory(rows.path() / "b/20040301"));
        EXPECT_FALSE(std::filesystem::exists(rows.path() / "d/20040301"));
        EXPECT_THAT(fileManager.opened, IsEmpty());
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(form.dirpath, failedBase);
    }
}

TEST_F(CreateCommandTest, FileManagerOnlyWhileItsBoxIsCheckedAndEnabled) {
    temp.make("a");
    form.cmbPath(0).setText(base("a"));
    struct Case {
        int checked;
        bool enabled;
        bool opens;
    };
    for (const Case c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
        std::filesystem::remove_all(temp.path() / "a/20040301");
        fileManager.opened.clear();
        form.chkWindowOpen.setValue(c.checked);
        form.chkWindowOpen.setEnabled(c.enabled);
        boxes.then(MessageAnswer::Ok);
        run();
        EXPECT_EQ(fileManager.opened.size(), c.opens ? 1u : 0u);
    }
}

TEST_F(CreateCommandTest, NumberedRunOpensNothing) {
    temp.make("a");
    form.cmbPath(0).setText(base("a"));
    form.chkAutoNum.setValue(1);
    form.txtAutoNum(1).setText("2");
    form.chkWindowOpen.setEnabled(false);
    boxes.then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(entries(), ElementsAre("a", "a/20040301001", "a/20040301002"));
    EXPECT_THAT(fileManager.opened, IsEmpty());
}

TEST_F(CreateCommandTest, RelativeRowIsTakenFromTheCurrentFolder) {
    temp.make("rel");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    form.cmbPath(0).setText("rel");
    boxes.then(MessageAnswer::Ok);
    run();
    std::filesystem::current_path(previous);
    const std::string created = std::string("rel") + kPathSeparator + "20040301";
    EXPECT_THAT(boxes.texts(), ElementsAre("'" + created + "' を作成します"));
    EXPECT_TRUE(isFolder("rel/20040301"));
    EXPECT_THAT(fileManager.opened, ElementsAre(created));
}

}  // namespace
}  // namespace tarvoline::test
