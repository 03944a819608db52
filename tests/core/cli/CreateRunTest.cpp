#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CreateRun.h"
#include "support/SettingsFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The saved settings of a user who files by date: two rows in date-only mode (the second one
// gone from the disk), the desktop in date-and-time mode, "_" between year, month and day.
const char* const kSavedIni =
    "; kept by hand\r\n"
    "[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n"
    "[history_path1]\r\nOptDir0=False\r\nOptDir1=True\r\n"
    "[history_path_text0]\r\npath0=@/work\r\npath1=@/gone\r\npath2=  \r\n"
    "[history_path_text1]\r\npath0=@/work\r\n"
    "[option]\r\ndate_time0=True\r\ndate_time1=False\r\ndate_format=0\r\ntime_format=1\r\n"
    "kugiri_YMD=1\r\nkugiri_HMS=0\r\nkugiri_dt=1\r\nkugiri=1\r\nwindow_open=1\r\nauto_exit=1\r\n";

// The same, last left in date-and-time mode.
std::string SavedInDateAndTimeMode() {
    std::string text = kSavedIni;
    const std::string mode = "date_time0=True\r\ndate_time1=False";
    return text.replace(text.find(mode), mode.size(), "date_time0=False\r\ndate_time1=True");
}

class CreateRunTest : public SettingsFixture {
  protected:
    CreateRunTest() { temp.make("work"); }

    // Writes the settings with every "@" standing for the temporary folder.
    void save(std::string text) const {
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) {
            text.replace(at, 1, temp.path().string());
        }
        writeIni(text);
    }

    // One run as a fresh program would make it; the settings file must come out as it went in.
    ExitCode run(const CreateOptions& options) {
        const bool hadIni = std::filesystem::exists(iniPath());
        const std::string before = hadIni ? readIni() : std::string();
        FailingSystemFileCalls calls;
        SystemTextFileStore store(calls);
        PrivateProfile profile(store);
        EditIni settings(profile, location);
        out = StringOutput();
        err = StringOutput();
        const ExitCode code =
            RunCreate(options, {fileSystem, clock, desktop, home, settings, fileManager}, out, err);
        EXPECT_EQ(std::filesystem::exists(iniPath()), hadIni);
        if (hadIni) {
            EXPECT_EQ(readIni(), before);
        }
        EXPECT_FALSE(std::filesystem::exists(location.user_));
        return code;
    }
    std::string at(const std::string& relative) const { return (temp.path() / relative).string(); }
    std::vector<std::string> lines(const StringOutput& stream) const {
        std::vector<std::string> lines;
        std::istringstream in(stream.text());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    CreateOptions inFolders(std::vector<std::string> folders) const {
        CreateOptions options;
        options.folders = std::move(folders);
        return options;
    }

    SystemFileSystem realFileSystem;
    FailingFileSystem fileSystem{realFileSystem};
    FixedClock clock{{2004, 3, 1, 9, 7, 3}};
    FixedDesktopFolder desktop{at("Desktop")};
    FixedHomeFolder home{at("home")};
    RecordingFileManager fileManager;
    StringOutput out;
    StringOutput err;
};

TEST_F(CreateRunTest, SavedRowsOfTheSavedModeWithTheSavedChoices) {
    save(kSavedIni);
    EXPECT_EQ(run({}), ExitCode::Skipped);
    EXPECT_THAT(lines(out), ElementsAre(at("work/2004_03_01")));
    EXPECT_THAT(lines(err), ElementsAre("'" + at("gone/") + "' は存在しません"));
    EXPECT_TRUE(std::filesystem::is_directory(at("work/2004_03_01")));
}

TEST_F(CreateRunTest, SavedDesktopOfTheDateAndTimeMode) {
    save(SavedInDateAndTimeMode());
    temp.make("Desktop");
    EXPECT_EQ(run({}), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(at("Desktop/2004_03_01_0907")));
    EXPECT_THAT(lines(err), IsEmpty());
}

TEST_F(CreateRunTest, TheOtherNameModeBringsInItsOwnSavedPlace) {
    save(kSavedIni);
    temp.make("Desktop");
    CreateOptions options;
    options.nameMode = NameMode::DateTime;
    EXPECT_EQ(run(options), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(at("Desktop/2004_03_01_0907")));
}

TEST_F(CreateRunTest, NothingSavedAndNoFolderGivenIsRefused) {
    EXPECT_EQ(run({}), ExitCode::Skipped);
    EXPECT_THAT(lines(out), IsEmpty());
    EXPECT_THAT(lines(err), ElementsAre("フォルダが指定されていません"));
}

TEST_F(CreateRunTest, EachFolderGivenIsTheOnePlaceInTurnWhateverIsSaved) {
    save(SavedInDateAndTimeMode());
    temp.make("a");
    temp.make("c");
    EXPECT_EQ(run(inFolders({at("a"), at("b"), at("c") + "/"})), ExitCode::Skipped);
    EXPECT_THAT(lines(out), ElementsAre(at("a/2004_03_01_0907"), at("c/2004_03_01_0907")));
    EXPECT_THAT(lines(err), ElementsAre("'" + at("b/") + "' は存在しません"));
    EXPECT_FALSE(std::filesystem::exists(at("Desktop")));
    EXPECT_FALSE(std::filesystem::exists(at("work/2004_03_01_0907")));
}

TEST_F(CreateRunTest, AFolderGivenIsMeantExactlyEvenWithSpacesAroundIt) {
    temp.make("a");
    temp.make(" a ");
    EXPECT_EQ(run(inFolders({at(" a ")})), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(at(" a /20040301")));
    EXPECT_FALSE(std::filesystem::exists(at("a/20040301")));
}

TEST_F(CreateRunTest, AFolderGivenWithALeadingTildeIsInTheHomeFolder) {
    temp.make("home/work");
    EXPECT_EQ(run(inFolders({"~/work"})), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(at("home/work/20040301")));
}

TEST_F(CreateRunTest, AnEmptyFolderGivenIsNoFolder) {
    EXPECT_EQ(run(inFolders({""})), ExitCode::Skipped);
    EXPECT_THAT(lines(err), ElementsAre("フォルダが指定されていません"));
}

TEST_F(CreateRunTest, AnExistingNameIsReportedAndTheRestGoesOn) {
    temp.make("a/20040301");
    temp.make("b");
    EXPECT_EQ(run(inFolders({at("a"), at("b")})), ExitCode::Skipped);
    EXPECT_THAT(lines(out), ElementsAre(at("b/20040301")));
    EXPECT_THAT(lines(err), ElementsAre("'" + at("a/20040301") + "' は既に存在します"));
}

TEST_F(CreateRunTest, ANumberAlreadyThereIsSkippedAndTheRunGoesOn) {
    temp.make("a/20040301-002");
    CreateOptions options = inFolders({at("a")});
    options.numbers = NumberRange{"1", "3"};
    options.separate = SeparatorPlaces{false, false, false, true};
    EXPECT_EQ(run(options), ExitCode::Skipped);
    EXPECT_THAT(lines(out), ElementsAre(at("a/20040301-001"), at("a/20040301-003")));
    EXPECT_THAT(lines(err), ElementsAre("'" + at("a/20040301-002") + "' は既に存在します"));
}

// The run ends at the failure, with its reason; what it never tried is named, a dry run
// included.
TEST_F(CreateRunTest, AFailureIsReportedAndTheFoldersNotHandledAreNamed) {
    for (const char* folder : {"a", "b", "c", "d"}) {
        temp.make(folder);
    }
    fileSystem.poisonedPrefix = at("b/2");
    save(
        "[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n[history_path_text0]\r\n"
        "path0=@/a\r\npath1=@/b\r\npath2=  \r\npath3=@/c\r\npath4=@/d\r\n");
    for (const bool dryRun : {false, true}) {
        SCOPED_TRACE(dryRun ? "dry run" : "run");
        CreateOptions saved;
        saved.dryRun = dryRun;
        EXPECT_EQ(run(saved), ExitCode::Failed);
        EXPECT_THAT(lines(out), ElementsAre(at("a/20040301")));
        EXPECT_THAT(
            lines(err),
            ElementsAre("フォルダを正常に作成できませんでした", "'" + at("b/") + "'",
                        "injected failure", "tarvoline: not handled after the failure: " + at("c/"),
                        "tarvoline: not handled after the failure: " + at("d/")));
        std::filesystem::remove(at("a/20040301"));

        CreateOptions given = inFolders({at("b"), at("c"), at("gone")});
        given.dryRun = dryRun;
        EXPECT_EQ(run(given), ExitCode::Failed);
        EXPECT_THAT(lines(out), IsEmpty());
        EXPECT_THAT(
            lines(err),
            ElementsAre("フォルダを正常に作成できませんでした", "'" + at("b/") + "'",
                        "injected failure", "tarvoline: not handled after the failure: " + at("c"),
                        "tarvoline: not handled after the failure: " + at("gone")));
        EXPECT_FALSE(std::filesystem::exists(at("c/20040301")));
    }
}

TEST_F(CreateRunTest, AMissingDesktopFailsAsTheWindowWouldAndADryRunForeseesIt) {
    save("[history_path0]\r\nOptDir0=False\r\nOptDir1=True\r\n");
    EXPECT_EQ(run({}), ExitCode::Failed);
    const std::vector<std::string> real = lines(err);
    ASSERT_EQ(real.size(), 3u);
    EXPECT_EQ(real[0], "フォルダを正常に作成できませんでした");
    EXPECT_EQ(real[1], "'" + at("Desktop/") + "'");
    EXPECT_THAT(real[2], Not(IsEmpty())) << "the system's reason";

    CreateOptions dryRun;
    dryRun.dryRun = true;
    EXPECT_EQ(run(dryRun), ExitCode::Failed);
    EXPECT_EQ(lines(err), real);
}

TEST_F(CreateRunTest, ADryRunMakesNothingAndTellsWhatItWouldMake) {
    temp.make("a/20040301-002");
    temp.make("b");
    CreateOptions options = inFolders({at("a"), at("b"), at("b"), at("gone")});
    options.numbers = NumberRange{"1", "3"};
    options.dryRun = true;
    EXPECT_EQ(run(options), ExitCode::Skipped);
    EXPECT_THAT(lines(out),
                ElementsAre(at("a/20040301001"), at("a/20040301002"), at("a/20040301003"),
                            at("b/20040301001"), at("b/20040301002"), at("b/20040301003")));
    EXPECT_THAT(lines(err), ElementsAre("'" + at("b/20040301001") + "' は既に存在します",
                                        "'" + at("b/20040301002") + "' は既に存在します",
                                        "'" + at("b/20040301003") + "' は既に存在します",
                                        "'" + at("gone/") + "' は存在しません"));
    EXPECT_TRUE(std::filesystem::is_empty(at("b")));
}

// Options change only their own choice; everything else is as saved.
struct Override {
    const char* what;
    void (*change)(CreateOptions&);
    std::vector<std::string> made;
};

class CreateRunOverrideTest : public CreateRunTest,
                              public ::testing::WithParamInterface<Override> {};

TEST_P(CreateRunOverrideTest, OptionsOverrideTheSavedChoicesForThisRunOnly) {
    save(kSavedIni);
    CreateOptions options = inFolders({at("work")});
    GetParam().change(options);
    EXPECT_EQ(run(options), ExitCode::Done) << err.text();
    std::vector<std::string> expected;
    for (const std::string& name : GetParam().made) {
        expected.push_back(at("work/" + name));
    }
    EXPECT_EQ(lines(out), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateRunOverrideTest,
    ::testing::Values(
        Override{"nothing", [](CreateOptions&) {}, {"2004_03_01"}},
        Override{"date and time, saved time layout and date/time separator",
                 [](CreateOptions& o) { o.nameMode = NameMode::DateTime; },
                 {"2004_03_01_0907"}},
        Override{"layouts",
                 [](CreateOptions& o) {
                     o.nameMode = NameMode::DateTime;
                     o.dateFormat = DateLayout::ShortYearMonthDay;
                     o.timeFormat = TimeLayout::HourMinuteSecond;
                 },
                 {"04_03_01_090703"}},
        Override{"the day before, crossing the leap day",
                 [](CreateOptions& o) {
                     o.days = DayShift{DateChoice::DaysBefore, "1"};
                 },
                 {"2004_02_29"}},
        Override{"999 days on, kept in date-and-time mode",
                 [](CreateOptions& o) {
                     o.nameMode = NameMode::DateTime;
                     o.days = DayShift{DateChoice::DaysAfter, "999"};
                 },
                 {"2006_11_25_0907"}},
        Override{
            "separator", [](CreateOptions& o) { o.separator = Separator::Hyphen; }, {"2004-03-01"}},
        Override{
            "no separator", [](CreateOptions& o) { o.separate = SeparatorPlaces{}; }, {"20040301"}},
        Override{"only the time separated: the automatic date/time tick does not stand",
                 [](CreateOptions& o) {
                     o.nameMode = NameMode::DateTime;
                     o.timeFormat = TimeLayout::HourMinuteSecond;
                     o.separate = SeparatorPlaces{false, true, false, false};
                 },
                 {"2004030109_07_03"}},
        Override{"numbers with their separator",
                 [](CreateOptions& o) {
                     o.numbers = NumberRange{"009", "11"};
                     o.separate = SeparatorPlaces{false, false, false, true};
                 },
                 {"20040301_009", "20040301_010", "20040301_011"}},
        Override{"a single number",
                 [](CreateOptions& o) {
                     o.numbers = NumberRange{"0", ""};
                 },
                 {"2004_03_01000"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(CreateRunTest, ALabelGivenOrTheOneSavedForTheModeJoinsTheName) {
    save(kSavedIni + std::string("[history_label0]\r\nlabel0=見積\r\nlabel1=旧\r\n"
                                 "[history_label1]\r\nlabel0=議事録\r\n"));
    CreateOptions options = inFolders({at("work")});
    EXPECT_EQ(run(options), ExitCode::Done);
    options.label = "打合せ";
    EXPECT_EQ(run(options), ExitCode::Done);
    options.label.reset();
    options.labelFromSettings = true;
    EXPECT_EQ(run(options), ExitCode::Done);
    options.nameMode = NameMode::DateTime;
    EXPECT_EQ(run(options), ExitCode::Done);
    EXPECT_TRUE(std::filesystem::is_directory(at("work/2004_03_01")));
    EXPECT_TRUE(std::filesystem::is_directory(at("work/2004_03_01_打合せ")));
    EXPECT_TRUE(std::filesystem::is_directory(at("work/2004_03_01_見積")));
    EXPECT_TRUE(std::filesystem::is_directory(at("work/2004_03_01_0907_議事録")));
}

// Said once for all the folders, as a wrong option is, and nothing is made.
TEST_F(CreateRunTest, ALabelNoFolderNameCanHoldFailsTheRun) {
    temp.make("work/2004_03_01_a");
    save(kSavedIni);
    CreateOptions options = inFolders({at("work"), at("work")});
    options.label = "a/b";
    EXPECT_EQ(run(options), ExitCode::Failed);
    EXPECT_THAT(lines(out), IsEmpty());
    EXPECT_THAT(lines(err), ElementsAre("フォルダ名に使えない文字が含まれています: /"));
    EXPECT_TRUE(std::filesystem::is_empty(at("work/2004_03_01_a")));
}

// --next: as many folders as the range holds, after the highest number there; a gap stays a gap,
// and only the name with three digits counts.
TEST_F(CreateRunTest, NextNumbersFollowTheHighestPresentAndLeaveGaps) {
    save(kSavedIni);
    temp.make("work/2004_03_01001");
    temp.make("work/2004_03_01003");
    temp.make("work/2004_03_010071");
    temp.make("work/2004_03_01-009");
    CreateOptions options = inFolders({at("work"), at("fresh")});
    temp.make("fresh");
    options.numbers = NumberRange{"1", "3"};
    options.next = true;
    EXPECT_EQ(run(options), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(at("work/2004_03_01004"), at("work/2004_03_01005"),
                                        at("work/2004_03_01006"), at("fresh/2004_03_01001"),
                                        at("fresh/2004_03_01002"), at("fresh/2004_03_01003")));
    EXPECT_FALSE(std::filesystem::exists(at("work/2004_03_01002")));
    // Never below the start number.
    options.numbers = NumberRange{"10", "10"};
    options.folders = {at("work")};
    EXPECT_EQ(run(options), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(at("work/2004_03_01010")));
}

TEST_F(CreateRunTest, NextNumbersThatWouldPass999FailBeforeAnythingIsMade) {
    save(kSavedIni);
    temp.make("work/2004_03_01998");
    CreateOptions options = inFolders({at("work")});
    options.numbers = NumberRange{"1", "2"};
    options.next = true;
    EXPECT_EQ(run(options), ExitCode::Failed);
    EXPECT_THAT(lines(out), IsEmpty());
    EXPECT_THAT(err.text(), ::testing::HasSubstr(at("work/2004_03_01998") +
                                                 " is there: 2 more would pass 999"));
    EXPECT_FALSE(std::filesystem::exists(at("work/2004_03_01999")));
    options.numbers = NumberRange{"1", "1"};
    EXPECT_EQ(run(options), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(at("work/2004_03_01999")));
}

// --open shows the single folders once all are made, in order; a numbered run and a dry run show
// none, and without --open nothing is shown.
TEST_F(CreateRunTest, OpenShowsEachSingleFolderMadeOnceAllAreMade) {
    save(kSavedIni);
    temp.make("a");
    temp.make("b");
    temp.make("b/2004_03_01");
    CreateOptions options = inFolders({at("a"), at("b"), at("work")});
    EXPECT_EQ(run(options), ExitCode::Skipped);
    EXPECT_THAT(fileManager.opened, IsEmpty());
    options.folders = {at("a"), at("b"), at("work")};
    options.open = true;
    std::filesystem::remove(at("a/2004_03_01"));
    std::filesystem::remove(at("work/2004_03_01"));
    EXPECT_EQ(run(options), ExitCode::Skipped);
    EXPECT_THAT(fileManager.opened, ElementsAre(at("a/2004_03_01"), at("work/2004_03_01")));
    fileManager.opened.clear();
    options.numbers = NumberRange{"1", "2"};
    EXPECT_EQ(run(options), ExitCode::Done);
    options.numbers.reset();
    options.dryRun = true;
    options.folders = {at("fresh")};
    temp.make("fresh");
    EXPECT_EQ(run(options), ExitCode::Done);
    EXPECT_THAT(fileManager.opened, IsEmpty());
}

TEST_F(CreateRunTest, AFolderOpenCouldNotShowIsAFailureNamingIt) {
    save(kSavedIni);
    fileManager.notShown = FailedOpening{at("work/2004_03_01"), "xdg-open ended with status 3"};
    CreateOptions options = inFolders({at("work")});
    options.open = true;
    EXPECT_EQ(run(options), ExitCode::Failed);
    EXPECT_THAT(lines(out), ElementsAre(at("work/2004_03_01")));
    EXPECT_THAT(lines(err),
                ElementsAre("作成したフォルダを開けませんでした", "'" + at("work/2004_03_01") + "'",
                            "xdg-open ended with status 3"));
}

// --json: an object a line on standard output for every folder handled, nothing on standard
// error; the exit status is the text run's.
TEST_F(CreateRunTest, JsonTellsEachFolderHandledOnALineOfItsOwn) {
    save(kSavedIni);
    temp.make("b/2004_03_01");
    temp.make("c");
    fileSystem.poisonedPrefix = at("c/2");
    CreateOptions options = inFolders({at("work"), at("b"), at("gone"), at("c"), at("d")});
    options.report.json = true;
    EXPECT_EQ(run(options), ExitCode::Failed);
    const std::string b = at("b/2004_03_01");
    EXPECT_THAT(lines(out),
                ElementsAre(R"({"folder": ")" + at("work/2004_03_01") + R"(", "made": true})",
                            R"({"folder": ")" + b + R"(", "made": false, "reason": "')" + b +
                                R"(' は既に存在します"})",
                            R"({"folder": ")" + at("gone/") + R"(", "made": false, "reason": "')" +
                                at("gone/") + R"(' は存在しません"})",
                            R"({"folder": ")" + at("c/") +
                                R"(", "error": "フォルダを正常に作成できませんでした\n')" +
                                at("c/") + R"('\ninjected failure"})",
                            R"({"folder": ")" + at("d") +
                                R"(", "made": false, "reason": "not handled after the failure"})"));
    EXPECT_THAT(lines(err), IsEmpty());
    options.dryRun = true;
    options.folders = {at("fresh")};
    temp.make("fresh");
    EXPECT_EQ(run(options), ExitCode::Done);
    EXPECT_THAT(lines(out), ElementsAre(R"({"folder": ")" + at("fresh/2004_03_01") +
                                        R"(", "made": false, "dry_run": true})"));
}

// A name that is not UTF-8 stays readable JSON, and its bytes come whole in "folder_hex".
TEST_F(CreateRunTest, JsonGivesTheBytesOfANameThatIsNotUtf8) {
    save(kSavedIni);
    const std::string odd = at("odd\xff\"");
    temp.make("odd\xff\"");
    CreateOptions options = inFolders({odd});
    options.report.json = true;
    EXPECT_EQ(run(options), ExitCode::Done);
    std::string bytes;
    for (const unsigned char c : odd + "/2004_03_01") {
        static constexpr char kDigits[] = "0123456789abcdef";
        bytes += kDigits[c >> 4];
        bytes += kDigits[c & 0x0F];
    }
    EXPECT_THAT(lines(out),
                ElementsAre(R"({"folder": ")" + at("odd\xEF\xBF\xBD\\\"") +
                            R"(/2004_03_01", "folder_hex": ")" + bytes + R"(", "made": true})"));
}

// --quiet tells only what failed, in text and in JSON; the exit status stays what it was.
TEST_F(CreateRunTest, QuietTellsOnlyWhatFailed) {
    save(kSavedIni);
    temp.make("b/2004_03_01");
    CreateOptions options = inFolders({at("work"), at("b"), at("gone")});
    options.report.quiet = true;
    EXPECT_EQ(run(options), ExitCode::Skipped);
    EXPECT_THAT(lines(out), IsEmpty());
    EXPECT_THAT(lines(err), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(at("work/2004_03_01")));
    options.label = "a/b";
    options.report.json = true;
    EXPECT_EQ(run(options), ExitCode::Failed);
    EXPECT_THAT(lines(out),
                ElementsAre(R"({"error": "フォルダ名に使えない文字が含まれています: /"})"));
}

}  // namespace
}  // namespace tarvoline::test
