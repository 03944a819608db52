#include <gtest/gtest.h>

#include "base/Failure.h"
#include "base/PathSeparator.h"
#include "engine/getPath.h"
#include "support/FakeServices.h"

namespace tarvoline::test {
namespace {

constexpr LocalDateTime kMarchFirst2004{2004, 3, 1, 9, 7, 3};

struct NameCase {
    const char* label;
    int nameMode;
    int dateChoice;
    const char* dayCount;
    int dateFormat;
    int timeFormat;
    const char* checked;  // any of Y (YMD), H (HMS), D (DT)
    int separator;        // 0 hyphen, 1 underscore, -1 none
    LocalDateTime now;
    const char* expected;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.label;
}

NameOptions Options(const NameCase& c) {
    NameOptions options;
    options.mode = static_cast<NameMode>(c.nameMode);
    options.dateChoice = static_cast<DateChoice>(c.dateChoice);
    options.dayCount = c.dayCount;
    options.dateLayout = static_cast<DateLayout>(c.dateFormat);
    options.timeLayout = static_cast<TimeLayout>(c.timeFormat);
    const std::string checked = c.checked;
    options.separate.ymd = checked.find('Y') != std::string::npos;
    options.separate.hms = checked.find('H') != std::string::npos;
    options.separate.dt = checked.find('D') != std::string::npos;
    options.separator = static_cast<Separator>(c.separator);
    return options;
}

class FolderName : public ::testing::TestWithParam<NameCase> {};

TEST_P(FolderName, IsComposedFromTheOptions) {
    FixedClock clock(GetParam().now);
    EXPECT_EQ(GetFolderName(Options(GetParam()), clock), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FolderName, ::testing::Values(
    NameCase{"today",                 0, 0, "1",   0, 0, "",    0, kMarchFirst2004, "20040301"},
    NameCase{"todayWithYmd",          0, 0, "1",   0, 1, "Y",   0, kMarchFirst2004, "2004-03-01"},
    NameCase{"yesterdayYearMonth",    0, 1, "1",   1, 0, "",    0, kMarchFirst2004, "200402"},
    NameCase{"oneDayBeforeLeapDay",   0, 3, "1",   3, 0, "",    0, kMarchFirst2004, "040229"},
    NameCase{"thirtyDaysAfter",       0, 4, "30",  2, 0, "Y",   1, kMarchFirst2004, "03_31"},
    NameCase{"aYearAfter",            0, 4, "365", 4, 0, "Y",   0, kMarchFirst2004, "05-03"},
    NameCase{"allSeparators",         1, 0, "1",   0, 0, "YHD", 1, kMarchFirst2004, "2004_03_01_09_07_03"},
    NameCase{"hourMinute",            1, 0, "1",   0, 1, "D",   0, kMarchFirst2004, "20040301-0907"},
    NameCase{"timeSeparatedOnly",     1, 0, "1",   0, 0, "H",   0, kMarchFirst2004, "2004030109-07-03"},
    NameCase{"disabledDateChoice",    1, 1, "1",   0, 0, "",    0, kMarchFirst2004, "20040229090703"}),
    [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(EdgeCases, FolderName, ::testing::Values(
    NameCase{"zeroDaysBefore",        0, 3, "0",   0, 0, "",    0, kMarchFirst2004, "20040301"},
    NameCase{"oneDayBeforeIsYesterday", 0, 3, "1", 0, 0, "",    0, kMarchFirst2004, "20040229"},
    NameCase{"daysAfter999",          0, 4, "999", 0, 0, "",    0, kMarchFirst2004, "20061125"},
    NameCase{"daysBefore999",         0, 3, "999", 0, 0, "",    0, kMarchFirst2004, "20010606"},
    NameCase{"yearEnd",               0, 2, "1",   0, 0, "",    0, {2004, 12, 31, 0, 0, 0}, "20050101"},
    NameCase{"monthEnd",              0, 2, "1",   0, 0, "",    0, {2003, 1, 31, 0, 0, 0},  "20030201"},
    NameCase{"noLeapDayIn2003",       0, 2, "1",   0, 0, "",    0, {2003, 2, 28, 0, 0, 0},  "20030301"},
    NameCase{"year2000TwoDigits",     0, 0, "1",   3, 0, "",    0, {2000, 1, 5, 0, 0, 0},   "000105"},
    NameCase{"year2000YearMonth",     0, 0, "1",   4, 0, "Y",   0, {2000, 1, 5, 0, 0, 0},   "00-01"},
    NameCase{"afternoon",             1, 0, "1",   1, 0, "",    0, {2004, 3, 1, 15, 4, 5},  "200403150405"},
    NameCase{"afterMidnight",         1, 0, "1",   1, 1, "",    0, {2004, 3, 1, 0, 9, 0},   "2004030009"},
    NameCase{"dateModeIgnoresTime",   0, 0, "1",   0, 1, "HD",  0, kMarchFirst2004, "20040301"},
    NameCase{"noSeparator",           1, 0, "1",   0, 0, "YHD", -1, kMarchFirst2004, "20040301090703"},
    NameCase{"ymdInTimeMode",         1, 0, "1",   0, 1, "Y",   0, kMarchFirst2004, "2004-03-010907"}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(DayOffset, FollowsTheDateChoice) {
    NameOptions options;
    options.dayCount = "12";
    const std::pair<DateChoice, int> expected[] = {{DateChoice::Today, 0},
                                                   {DateChoice::Yesterday, -1},
                                                   {DateChoice::Tomorrow, 1},
                                                   {DateChoice::DaysBefore, -12},
                                                   {DateChoice::DaysAfter, 12}};
    for (const auto& [choice, offset] : expected) {
        options.dateChoice = choice;
        EXPECT_EQ(GetDayOffset(options), offset) << "date choice " << static_cast<int>(choice);
    }
}

TEST(DayOffset, ReadsTheDayCountOnlyWhenTheChoiceUsesIt) {
    NameOptions options;
    options.dayCount = "x";
    for (DateChoice choice : {DateChoice::Today, DateChoice::Yesterday, DateChoice::Tomorrow}) {
        options.dateChoice = choice;
        EXPECT_NO_THROW(GetDayOffset(options));
    }
    for (const char* count : {"x", "", "40000"}) {
        options.dayCount = count;
        for (DateChoice choice : {DateChoice::DaysBefore, DateChoice::DaysAfter}) {
            options.dateChoice = choice;
            EXPECT_THROW(GetDayOffset(options), Failure)
                << "'" << count << "', choice " << static_cast<int>(choice);
        }
    }
}

TEST(Patterns, FollowTheLayoutsAndTheirSeparatorBoxes) {
    NameOptions options;
    const char* const dates[][2] = {{"yyyymmdd", "yyyy-mm-dd"},
                                    {"yyyymm", "yyyy-mm"},
                                    {"mmdd", "mm-dd"},
                                    {"yymmdd", "yy-mm-dd"},
                                    {"yymm", "yy-mm"}};
    for (int layout = 0; layout < 5; ++layout) {
        options.dateLayout = static_cast<DateLayout>(layout);
        options.separate.ymd = false;
        EXPECT_EQ(BuildDatePattern(options), dates[layout][0]);
        options.separate.ymd = true;
        EXPECT_EQ(BuildDatePattern(options), dates[layout][1]);
    }
    const char* const times[][2] = {{"hhmmss", "hh_mm_ss"}, {"hhmm", "hh_mm"}};
    options.separator = Separator::Underscore;
    for (int layout = 0; layout < 2; ++layout) {
        options.timeLayout = static_cast<TimeLayout>(layout);
        options.separate.hms = false;
        EXPECT_EQ(BuildTimePattern(options), times[layout][0]);
        options.separate.hms = true;
        EXPECT_EQ(BuildTimePattern(options), times[layout][1]);
    }
}

// A clock that has moved on by the time it is asked again.
class AdvancingClock final : public Clock {
  public:
    LocalDateTime now() const override {
        return readings_++ == 0 ? LocalDateTime{2004, 3, 1, 23, 59, 59}
                                : LocalDateTime{2004, 3, 2, 0, 0, 0};
    }

  private:
    mutable int readings_ = 0;
};

TEST(FolderNameAtMidnight, TakesDateAndTimeFromOneReading) {
    NameOptions options;
    options.mode = NameMode::DateTime;
    AdvancingClock clock;
    EXPECT_EQ(GetFolderName(options, clock), "20040301235959");
}

TEST(DesktopPath, EndsInTheSeparatorOrIsItAlone) {
#ifdef _WIN32
    const std::string desktop = "C:\\Users\\u\\Desktop";
#else
    const std::string desktop = "/home/u/Desktop";
#endif
    EXPECT_EQ(GetDesktopPath(FixedDesktopFolder(desktop)), desktop + kPathSeparator);
    EXPECT_EQ(GetDesktopPath(FixedDesktopFolder(std::nullopt)), std::string(1, kPathSeparator));
}

}  // namespace
}  // namespace tarvoline::test
