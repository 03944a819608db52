#include <gtest/gtest.h>

#include <fstream>

#include "base/Failure.h"
#include "base/PathSeparator.h"
#include "engine/CreateCommand.h"
#include "engine/MessageKinds.h"
#include "support/CreationFixture.h"
#include "support/MessageKindPrinter.h"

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
    void run() { count(RunCreateCommand(request, services)); }
    void count(const CreateOutcome& outcome) {
        last = outcome;
        finishingRuns += outcome.end == CreateEnd::Finished ? 1 : 0;
    }
    std::string base(const std::string& relative) const {
        return (temp.path() / relative).string() + kPathSeparator;
    }
    std::string confirmation(const std::string& base) const {
        return "'" + base + "20040301' を作成します";
    }

    CreateOutcome last;
    int finishingRuns = 0;
};

TEST_F(CreateCommandTest, EveryUsableRowIsAskedInTurnAndOpenedAfterwardsInRowOrder) {
    temp.make("a");
    temp.make("b/20040301");
    temp.make("c");
    rows[0].text = "  " + (temp.path() / "a").string() + "  ";
    rows[1].text = (temp.path() / "b").string();
    rows[2].text = base("c");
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
    EngineServices watched{fileSystem, clock, watching, fileManager, desktop, home};

    count(RunCreateCommand(request, watched));

    EXPECT_THAT(boxes.texts(), ElementsAre(confirmation(base("a")), confirmation(base("b")),
                                           "'" + base("b") + "20040301' は既に存在します",
                                           confirmation(base("c"))));
    EXPECT_THAT(openedAtEachBox, ElementsAre(0u, 0u, 0u, 0u));
    EXPECT_THAT(fileManager.opened, ElementsAre(base("a") + "20040301", base("c") + "20040301"));
    // Every row is visited, so the last, empty, row is the last base folder handled.
    EXPECT_EQ(last.dirpath, "");
    EXPECT_EQ(finishingRuns, 1);
}

TEST_F(CreateCommandTest, CancelAtOneRowStillAsksTheNext) {
    temp.make("a");
    temp.make("b");
    rows[0].text = base("a");
    rows[3].text = base("b");
    boxes.then(MessageAnswer::Cancel).then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre(confirmation(base("a")), confirmation(base("b"))));
    EXPECT_THAT(entries(), ElementsAre("a", "b", "b/20040301"));
    EXPECT_THAT(fileManager.opened, ElementsAre(base("b") + "20040301"));
}

TEST_F(CreateCommandTest, MissingRowFolderIsNamedWithTheAppendedSeparatorAndTheNextRowGoesOn) {
    temp.make("b");
    { std::ofstream(temp.path() / "file") << "not a folder"; }
    rows[0].text = (temp.path() / "missing").string();
    rows[1].text = (temp.path() / "file").string();
    rows[2].text = base("b");
    boxes.then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(),
                ElementsAre("'" + base("missing") + "' は存在しません",
                            "'" + base("file") + "' は存在しません", confirmation(base("b"))));
    EXPECT_TRUE(isFolder("b/20040301"));
    EXPECT_EQ(finishingRuns, 1);
}

TEST_F(CreateCommandTest, LeadingTildeInARowIsTheHomeFolder) {
    temp.make("home/a");
    const std::string sep{kPathSeparator};
    const std::string home = (temp.path() / "home").string() + sep;
    rows[0].text = "  ~" + sep + "a  ";
    rows[1].text = "~";
    rows[2].text = "~nobody" + sep + "a";
    boxes.then(MessageAnswer::Ok).then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre(confirmation(home + "a" + sep), confirmation(home),
                                           "'~nobody" + sep + "a" + sep + "' は存在しません"));
    EXPECT_TRUE(isFolder("home/a/20040301"));
    EXPECT_TRUE(isFolder("home/20040301"));
}

TEST_F(CreateCommandTest, NoUsableRowIsReportedAndTheRunStillFinishes) {
    temp.make("a");
    rows[1].text = "   ";
    rows[2].text = base("a");
    rows[2].skipped = true;
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre("フォルダが指定されていません"));
    EXPECT_THAT(entries(), ElementsAre("a"));
    EXPECT_EQ(finishingRuns, 1);
}

TEST_F(CreateCommandTest, DesktopIgnoresTheRows) {
    temp.make("Desktop");
    rows[0].text = (temp.path() / "missing").string();
    request.location = LocationChoice::Desktop;
    boxes.then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(boxes.texts(), ElementsAre(confirmation(base("Desktop"))));
    EXPECT_THAT(fileManager.opened, ElementsAre(base("Desktop") + "20040301"));
    EXPECT_EQ(last.dirpath, base("Desktop"));
}

TEST_F(CreateCommandTest, UnknownDesktopMeansTheRootFolder) {
    FixedDesktopFolder unknown(std::nullopt);
    EngineServices noDesktop{fileSystem, clock, boxes, fileManager, unknown, home};
    request.location = LocationChoice::Desktop;
    boxes.then(MessageAnswer::Cancel);
    count(RunCreateCommand(request, noDesktop));
    const std::string root(1, kPathSeparator);
    EXPECT_THAT(boxes.texts(), ElementsAre("'" + root + "20040301' を作成します"));
    EXPECT_EQ(last.dirpath, root);
}

TEST_F(CreateCommandTest, MissingDayCountStopsBeforeAnythingElse) {
    temp.make("a");
    rows[0].text = base("a");
    for (DateChoice choice : {DateChoice::DaysBefore, DateChoice::DaysAfter}) {
        for (const char* count : {"", "  "}) {
            name.dateChoice = choice;
            name.dayCount = count;
            run();
            EXPECT_EQ(last.end, CreateEnd::NoDayCount);
        }
    }
    EXPECT_THAT(boxes.texts(), ElementsAre("日付が指定されていません", "日付が指定されていません",
                                           "日付が指定されていません", "日付が指定されていません"));
    EXPECT_THAT(entries(), ElementsAre("a"));
    EXPECT_EQ(finishingRuns, 0);
}

TEST_F(CreateCommandTest, FixedDateChoicesNeedNoDayCount) {
    temp.make("a");
    rows[0].text = base("a");
    name.dayCount = "";
    name.dateChoice = DateChoice::Tomorrow;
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
        TempFolder rowFolders;
        const auto rowBase = [&](const char* name) {
            std::filesystem::create_directories(rowFolders.path() / name);
            return (rowFolders.path() / name).string() + kPathSeparator;
        };
        const std::string failedBase = injected ? rowBase("c") : "/proc/self/";
        rows[0].text = rowBase("a");
        rows[1].text = rowBase("b");
        rows[2].text = failedBase;
        rows[3].text = rowBase("d");
        fileSystem.poisonedPrefix = injected ? failedBase + "20040301" : "";
        fileManager.opened.clear();
        ScriptedMessageBoxes session;
        session.then(MessageAnswer::Ok).then(MessageAnswer::Ok).then(MessageAnswer::Ok);
        EngineServices scripted{fileSystem, clock, session, fileManager, desktop, home};
        const CreateOutcome outcome = RunCreateCommand(request, scripted);

        EXPECT_EQ(session.texts().back(), "フォルダを正常に作成できませんでした\r\n'" + failedBase +
                                              "'\r\n" + RefusalReason(injected, failedBase));
        EXPECT_EQ(session.shown().size(), 4u);
        EXPECT_TRUE(std::filesystem::is_directory(rowFolders.path() / "a/20040301"));
        EXPECT_TRUE(std::filesystem::is_directory(rowFolders.path() / "b/20040301"));
        EXPECT_FALSE(std::filesystem::exists(rowFolders.path() / "d/20040301"));
        EXPECT_THAT(fileManager.opened, IsEmpty());
        EXPECT_EQ(outcome.end, CreateEnd::Failed);
        EXPECT_EQ(outcome.dirpath, failedBase);
    }
}

TEST_F(CreateCommandTest, FileManagerOnlyWhenAsked) {
    temp.make("a");
    rows[0].text = base("a");
    for (const bool open : {true, false}) {
        std::filesystem::remove_all(temp.path() / "a/20040301");
        fileManager.opened.clear();
        request.openFolders = open;
        boxes.then(MessageAnswer::Ok);
        run();
        EXPECT_EQ(fileManager.opened.size(), open ? 1u : 0u);
        EXPECT_THAT(last.made, ElementsAre(base("a") + "20040301"));
    }
}

TEST_F(CreateCommandTest, NumberedRunOpensNothing) {
    temp.make("a");
    rows[0].text = base("a");
    name.numbers = NumberRange{"1", "2"};
    request.openFolders = false;
    boxes.then(MessageAnswer::Ok);
    run();
    EXPECT_THAT(entries(), ElementsAre("a", "a/20040301001", "a/20040301002"));
    EXPECT_THAT(fileManager.opened, IsEmpty());
}

TEST_F(CreateCommandTest, RelativeRowIsTakenFromTheCurrentFolder) {
    temp.make("rel");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    rows[0].text = "rel";
    boxes.then(MessageAnswer::Ok);
    run();
    std::filesystem::current_path(previous);
    const std::string created = std::string("rel") + kPathSeparator + "20040301";
    EXPECT_THAT(boxes.texts(), ElementsAre("'" + created + "' を作成します"));
    EXPECT_TRUE(isFolder("rel/20040301"));
    EXPECT_THAT(fileManager.opened, ElementsAre(created));
}

// The folder was made but cannot be shown: the message names that folder (not the empty last
// row), says why, and the run ends there, without the second folder and the finishing steps.
TEST_F(CreateCommandTest, AFolderThatCannotBeShownIsNamedWithTheReason) {
    temp.make("a");
    temp.make("b");
    rows[0].text = base("a");
    rows[1].text = base("b");
    struct Unstartable final : FileManager {
        void open(const std::string& folder) override {
            tried.push_back(folder);
            throw Failure("xdg-open: No such file or directory");
        }
        std::vector<std::string> tried;
    } unstartable;
    EngineServices unopened{fileSystem, clock, boxes, unstartable, desktop, home};
    boxes.then(MessageAnswer::Ok).then(MessageAnswer::Ok);

    count(RunCreateCommand(request, unopened));

    EXPECT_TRUE(isFolder("a/20040301"));
    EXPECT_TRUE(isFolder("b/20040301"));
    EXPECT_THAT(unstartable.tried, ElementsAre(base("a") + "20040301"));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().kind, EngineMessage::OpenFailed);
    EXPECT_EQ(boxes.texts().back(), "作成したフォルダを開けませんでした\r\n'" + base("a") +
                                        "20040301'\r\nxdg-open: No such file or directory");
    EXPECT_EQ(last.end, CreateEnd::Failed);
    EXPECT_EQ(finishingRuns, 0);
}

// A file manager that started and then ended with a failure, as xdg-open does with no file
// manager installed: told once every folder is started, for the first folder in row order,
// and the run ends there. A later folder that could not even be started comes after it.
TEST_F(CreateCommandTest, AFileManagerThatFailsAfterItsStartIsToldForTheFirstFolder) {
    for (const bool laterStartFails : {false, true}) {
        for (const char* row : {"a", "b", "c"}) {
            temp.make(row);
            rows[static_cast<std::size_t>(*row - 'a')].text = base(row);
        }
        struct EndsInFailure final : FileManager {
            explicit EndsInFailure(bool laterStartFails) : laterStartFails(laterStartFails) {}
            void open(const std::string& folder) override {
                if (laterStartFails && started.size() == 2) {
                    throw Failure("xdg-open: No such file or directory");
                }
                started.push_back(folder);
            }
            std::optional<FailedOpening> confirmOpened() override {
                ++waits;
                return FailedOpening{started.at(1), "xdg-open ended with status 3"};
            }
            bool laterStartFails;
            std::vector<std::string> started;
            int waits = 0;
        } endsInFailure(laterStartFails);
        EngineServices services{fileSystem, clock, boxes, endsInFailure, desktop, home};
        boxes.then(MessageAnswer::Ok)
            .then(MessageAnswer::Ok)
            .then(MessageAnswer::Ok)
            .then(MessageAnswer::Ok);
        finishingRuns = 0;

        count(RunCreateCommand(request, services));

        EXPECT_EQ(endsInFailure.started.size(), laterStartFails ? 2u : 3u);
        EXPECT_EQ(endsInFailure.waits, 1);
        EXPECT_EQ(boxes.texts().back(), "作成したフォルダを開けませんでした\r\n'" + base("b") +
                                            "20040301'\r\nxdg-open ended with status 3");
        EXPECT_EQ(boxes.shown().back().kind, EngineMessage::OpenFailed);
        EXPECT_EQ(last.end, CreateEnd::Failed);
        EXPECT_EQ(finishingRuns, 0);
        for (const char* row : {"a", "b", "c"}) {
            std::filesystem::remove(base(row) + "20040301");
        }
    }
}

}  // namespace
}  // namespace tarvoline::test
