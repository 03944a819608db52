#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace tarvoline::test {
namespace {

using Kind = CommandLine::Kind;
using Words = std::vector<std::string>;

CreateOptions With(void (*change)(CreateOptions&)) {
    CreateOptions options;
    change(options);
    return options;
}

std::string Joined(const Words& args) {
    std::string line;
    for (const std::string& word : args) {
        line += " [" + word + "]";
    }
    return line;
}

struct Accepted {
    Words args;
    Kind kind;
    CreateOptions options;
    friend void PrintTo(const Accepted& row, std::ostream* out) { *out << Joined(row.args); }
};

class AcceptedCommandLineTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLineTest, ReadsWhatTheWordsAskFor) {
    const CommandLine line = ParseCommandLine(GetParam().args);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.kind, GetParam().kind);
    EXPECT_EQ(line.options, GetParam().options);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedCommandLineTest,
    ::testing::Values(
        Accepted{{"--help"}, Kind::Help, {}}, Accepted{{"-h"}, Kind::Help, {}},
        Accepted{{"--version"}, Kind::Version, {}},
        Accepted{{"create", "--days", "3", "-h"}, Kind::Help, {}},
        Accepted{{"undo", "--dry-run", "--help"}, Kind::Help, {}},
        Accepted{{"undo"}, Kind::Undo, {}}, Accepted{{"create"}, Kind::Create, {}},
        Accepted{{"create", "/a", "--dry-run", "b c"}, Kind::Create, With([](CreateOptions& o) {
                     o.dryRun = true;
                     o.folders = {"/a", "b c"};
                 })},
        // After "--", and for "-" alone, every word is a folder.
        Accepted{{"create", "-", "--", "--dry-run", "-h"}, Kind::Create, With([](CreateOptions& o) {
                     o.folders = {"-", "--dry-run", "-h"};
                 })},
        Accepted{{"create", "--mode", "datetime"}, Kind::Create, With([](CreateOptions& o) {
                     o.nameMode = NameMode::DateTime;
                 })},
        Accepted{{"create", "--mode=0"}, Kind::Create, With([](CreateOptions& o) {
                     o.nameMode = NameMode::Date;
                 })},
        Accepted{{"create", "--date-format", "yymm", "--time-format=hhmm"},
                 Kind::Create,
                 With([](CreateOptions& o) {
                     o.dateFormat = DateLayout::ShortYearMonth;
                     o.timeFormat = TimeLayout::HourMinute;
                 })},
        Accepted{{"create", "--date-format=2", "--time-format", "0"},
                 Kind::Create,
                 With([](CreateOptions& o) {
                     o.dateFormat = DateLayout::MonthDay;
                     o.timeFormat = TimeLayout::HourMinuteSecond;
                 })},
        // A value that starts with "-" is still the option's value.
        Accepted{{"create", "--days", "-3"}, Kind::Create, With([](CreateOptions& o) {
                     o.days = DayShift{DateChoice::DaysBefore, "3"};
                 })},
        Accepted{{"create", "--days=+007"}, Kind::Create, With([](CreateOptions& o) {
                     o.days = DayShift{DateChoice::DaysAfter, "007"};
                 })},
        Accepted{
            {"create", "--days", "999", "--days", "-0"}, Kind::Create, With([](CreateOptions& o) {
                o.days = DayShift{DateChoice::Today, ""};
            })},
        Accepted{{"create", "--separator", "-"}, Kind::Create, With([](CreateOptions& o) {
                     o.separator = Separator::Hyphen;
                 })},
        Accepted{{"create", "--separator=_"}, Kind::Create, With([](CreateOptions& o) {
                     o.separator = Separator::Underscore;
                 })},
        Accepted{{"create", "--separate", "dt,ymd,dt"}, Kind::Create, With([](CreateOptions& o) {
                     o.separate = SeparatorPlaces{true, false, true};
                 })},
        Accepted{{"create", "--separate", "hms,num"}, Kind::Create, With([](CreateOptions& o) {
                     o.separate = SeparatorPlaces{false, true, false, true};
                 })},
        Accepted{{"create", "--separate=none"}, Kind::Create, With([](CreateOptions& o) {
                     o.separate = SeparatorPlaces{};
                 })},
        Accepted{{"create", "--numbers", "5"}, Kind::Create, With([](CreateOptions& o) {
                     o.numbers = NumberRange{"5", ""};
                 })},
        Accepted{{"create", "--numbers=007-7"}, Kind::Create, With([](CreateOptions& o) {
                     o.numbers = NumberRange{"007", "7"};
                 })},
        Accepted{{"create", "--numbers", "0-999"}, Kind::Create, With([](CreateOptions& o) {
                     o.numbers = NumberRange{"0", "999"};
                 })},
        Accepted{{"create", "--label", " 見積 -x"}, Kind::Create, With([](CreateOptions& o) {
                     o.label = " 見積 -x";
                 })},
        Accepted{
            {"create", "--label="}, Kind::Create, With([](CreateOptions& o) { o.label = ""; })},
        Accepted{{"create", "--label-from-settings"}, Kind::Create, With([](CreateOptions& o) {
                     o.labelFromSettings = true;
                 })}));

#ifndef _WIN32
// The file managers of Linux desktops hand folders over as file URIs; each names its folder
// byte for byte, whatever the name holds.
INSTANTIATE_TEST_SUITE_P(FileUris, AcceptedCommandLineTest,
                         ::testing::Values(Accepted{{"create", "--", "file:///tmp/a%5C%24b",
                                                     "file://localhost/x%20y%0A%22z%22"},
                                                    Kind::Create,
                                                    With([](CreateOptions& o) {
                                                        o.folders = {"/tmp/a\\$b", "/x y\n\"z\""};
                                                    })},
                                           Accepted{
                                               {"create", "file:///%E4%BD%9C%e6%a5%ad/it's%25$`",
                                                "file:///-d", "file:x"},
                                               Kind::Create,
                                               With([](CreateOptions& o) {
                                                   o.folders = {"/作業/it's%$`", "/-d", "file:x"};
                                               })}));
#endif

TEST(UndoCommandLineTest, ADryRunIsAskedForOnlyWithItsOption) {
    EXPECT_FALSE(ParseCommandLine({"undo"}).undoDryRun);
    EXPECT_TRUE(ParseCommandLine({"undo", "--dry-run"}).undoDryRun);
}

struct Refused {
    Words args;
    std::string error;
    friend void PrintTo(const Refused& row, std::ostream* out) { *out << Joined(row.args); }
};

class RefusedCommandLineTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLineTest, SaysInOneLineWhatIsWrong) {
    const CommandLine line = ParseCommandLine(GetParam().args);
    EXPECT_EQ(line.kind, Kind::Error);
    EXPECT_EQ(line.error, GetParam().error + " (see 'tarvoline --help')");
    EXPECT_EQ(line.options, CreateOptions{});
}

#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(
    FileUris, RefusedCommandLineTest,
    ::testing::Values(Refused{{"create", "file://elsewhere/x"},
                              "'file://elsewhere/x' is no file URI of a folder on this computer"},
                      Refused{{"create", "file:///a%00b"},
                              "'file:///a%00b' is no file URI of a folder on this computer"},
                      Refused{{"create", "file:///a%4"},
                              "'file:///a%4' is no file URI of a folder on this computer"},
                      Refused{{"create", "file:///a#b"},
                              "'file:///a#b' is no file URI of a folder on this computer"},
                      Refused{{"create", "file://"},
                              "'file://' is no file URI of a folder on this computer"}));
#endif

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLineTest,
    ::testing::Values(
        Refused{{"crate"}, "unknown command 'crate'"},
        Refused{{"--bogus"}, "unknown option '--bogus'"}, Refused{{"-V"}, "unknown option '-V'"},
        Refused{{"-platform", "offscreen", "-V"}, "unknown option '-V'"},
        Refused{{"-style=fusion", "-session"}, "'-session' needs a value"},
        Refused{{"-reverse", "create"}, "the window takes only Qt's own options, not 'create'"},
        Refused{{"--dry-run", "create"}, "'--dry-run' is an option of 'tarvoline create'"},
        Refused{{"--days=3"}, "'--days' is an option of 'tarvoline create'"},
        Refused{{"create", "--bogus=1"}, "unknown option '--bogus'"},
        Refused{{"create", "-x"}, "unknown option '-x'"},
        Refused{{"create", "--days"}, "--days needs a value"},
        Refused{{"create", "--dry-run=yes"}, "--dry-run takes no value"},
        Refused{{"create", "--mode", "time"}, "--mode takes date, datetime or 0 to 1, not 'time'"},
        Refused{{"create", "--date-format", "5"},
                "--date-format takes yyyymmdd, yyyymm, mmdd, yymmdd, yymm or 0 to 4, not '5'"},
        Refused{{"create", "--time-format="}, "--time-format takes hhmmss, hhmm or 0 to 1, not ''"},
        Refused{{"create", "--days", "1000"},
                "--days takes a whole number of days from -999 to 999, not '1000'"},
        Refused{{"create", "--days", "-"},
                "--days takes a whole number of days from -999 to 999, not '-'"},
        Refused{{"create", "--days", "--3"},
                "--days takes a whole number of days from -999 to 999, not '--3'"},
        Refused{{"create", "--days", " 3"},
                "--days takes a whole number of days from -999 to 999, not ' 3'"},
        Refused{{"create", "--days", "３"},
                "--days takes a whole number of days from -999 to 999, not '３'"},
        Refused{{"create", "--separator", "/"}, "--separator takes - or _, not '/'"},
        Refused{{"create", "--separate", "ymd,,dt"},
                "--separate takes none or a list of ymd, hms, dt and num, not 'ymd,,dt'"},
        Refused{{"create", "--separate", "none,ymd"},
                "--separate takes none or a list of ymd, hms, dt and num, not 'none,ymd'"},
        Refused{{"create", "--numbers", "5-3"},
                "--numbers: the end number '3' is smaller than the start number '5'"},
        Refused{{"create", "--numbers", "010-9"},
                "--numbers: the end number '9' is smaller than the start number '010'"},
        Refused{{"create", "--numbers", "1-"},
                "--numbers takes START or START-END, each 0 to 999, not '1-'"},
        Refused{{"create", "--numbers", "1000"},
                "--numbers takes START or START-END, each 0 to 999, not '1000'"},
        Refused{{"create", "--numbers", "-5"},
                "--numbers takes START or START-END, each 0 to 999, not '-5'"},
        Refused{{"undo", "--dry-run", "now"}, "undo takes only --dry-run, not 'now'"},
        Refused{{"undo", "--numbers", "1"}, "undo takes only --dry-run, not '--numbers'"},
        Refused{{"create", "--next"},
                "--next needs --numbers: it says where numbered folders start"}));

struct Dispatch {
    Words args;
    bool commandLine;
    friend void PrintTo(const Dispatch& row, std::ostream* out) { *out << Joined(row.args); }
};

class WantsCommandLineTest : public ::testing::TestWithParam<Dispatch> {};

TEST_P(WantsCommandLineTest, LeavesTheWindowItsOwnStart) {
    EXPECT_EQ(WantsCommandLine(GetParam().args), GetParam().commandLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WantsCommandLineTest,
    ::testing::Values(Dispatch{{}, false}, Dispatch{{"-platform", "offscreen"}, false},
                      Dispatch{{"-session", "1234"}, false}, Dispatch{{"create"}, true},
                      Dispatch{{"crate"}, true}, Dispatch{{"--help"}, true}, Dispatch{{"-h"}, true},
                      Dispatch{{"--version"}, true}, Dispatch{{"--dry-run"}, true},
                      Dispatch{{"--numbers=1-3"}, true},
                      Dispatch{{"-session", "1234", "-platform", "xcb", "-reverse", "-style=fusion",
                                "-qmljsdebugger=port:1234", "-stylesheet", "a.qss"},
                               false},
                      Dispatch{{"-session", "-V"}, false}, Dispatch{{"--bogus"}, true},
                      Dispatch{{"-V"}, true}, Dispatch{{"-"}, true}, Dispatch{{"-session"}, true},
                      Dispatch{{"--platform", "xcb"}, true},
                      Dispatch{{"-platform", "xcb", "--bogus"}, true}));

}  // namespace
}  // namespace tarvoline::test
