#include "engine/getPath.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/Failure.h"
#include "base/PathSeparator.h"
#include "engine/Numbers.h"
#include "services/Catalogue.h"

namespace tarvoline {

namespace {

std::string SeparatorIf(const NameOptions& options, bool place) {
    return place ? SeparatorText(options.separator) : std::string();
}

std::string TwoDigits(int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", value % 100);
    return digits;
}

struct PatternCode {
    const char* code;
    std::string digits;
};

// Codes are tried in the order given, so longer ones go first; every other character stands for
// itself.
std::string ApplyPattern(const std::string& pattern, const std::vector<PatternCode>& codes) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        const auto code = std::find_if(codes.begin(), codes.end(), [&](const PatternCode& c) {
            return pattern.compare(at, std::strlen(c.code), c.code) == 0;
        });
        if (code == codes.end()) {
            out += pattern[at++];
        } else {
            out += code->digits;
            at += std::strlen(code->code);
        }
    }
    return out;
}

// The date days later (earlier for a negative count), by the proleptic Gregorian calendar.
std::chrono::year_month_day ShiftedDate(const LocalDateTime& now, int days) {
    using namespace std::chrono;
    const year_month_day today{year{now.year}, month{static_cast<unsigned>(now.month)},
                               day{static_cast<unsigned>(now.day)}};
    return year_month_day{sys_days{today} + std::chrono::days{days}};
}

std::string ApplyDatePattern(const std::string& pattern, const std::chrono::year_month_day& date) {
    const int year = static_cast<int>(date.year());
    char fullYear[16];
    std::snprintf(fullYear, sizeof fullYear, "%04d", year);
    return ApplyPattern(pattern,
                        {{"yyyy", fullYear},
                         {"yy", TwoDigits(year)},
                         {"mm", TwoDigits(static_cast<int>(static_cast<unsigned>(date.month())))},
                         {"dd", TwoDigits(static_cast<int>(static_cast<unsigned>(date.day())))}});
}

// "mm" after "hh" is the minute.
std::string ApplyTimePattern(const std::string& pattern, const LocalDateTime& time) {
    return ApplyPattern(pattern, {{"hh", TwoDigits(time.hour)},
                                  {"mm", TwoDigits(time.minute)},
                                  {"ss", TwoDigits(time.second)}});
}

}  // namespace

std::int16_t GetDayOffset(const NameOptions& options) {
    switch (options.dateChoice) {
        case DateChoice::Yesterday:
            return -1;
        case DateChoice::Tomorrow:
            return 1;
        case DateChoice::DaysBefore: {
            const std::int16_t count = ReadInt16(options.dayCount);
            if (count == INT16_MIN) {
                throw Failure(CatalogueText("engine", "reason.dayCountOutOfRange", {}));
            }
            return static_cast<std::int16_t>(-count);
        }
        case DateChoice::DaysAfter:
            return ReadInt16(options.dayCount);
        case DateChoice::Today:
            break;
    }
    return 0;
}

std::string BuildDatePattern(const NameOptions& options) {
    const std::string s = SeparatorIf(options, options.separate.ymd);
    switch (options.dateLayout) {
        case DateLayout::YearMonthDay:
            return "yyyy" + s + "mm" + s + "dd";
        case DateLayout::YearMonth:
            return "yyyy" + s + "mm";
        case DateLayout::MonthDay:
            return "mm" + s + "dd";
        case DateLayout::ShortYearMonthDay:
            return "yy" + s + "mm" + s + "dd";
        case DateLayout::ShortYearMonth:
            return "yy" + s + "mm";
    }
    return {};
}

std::string BuildTimePattern(const NameOptions& options) {
    const std::string t = SeparatorIf(options, options.separate.hms);
    switch (options.timeLayout) {
        case TimeLayout::HourMinuteSecond:
            return "hh" + t + "mm" + t + "ss";
        case TimeLayout::HourMinute:
            return "hh" + t + "mm";
    }
    return {};
}

std::string GetFolderName(const NameOptions& options, const Clock& clock) {
    const std::int16_t offset = GetDayOffset(options);
    const std::string datePattern = BuildDatePattern(options);
    const LocalDateTime now = clock.now();
    std::string name = ApplyDatePattern(datePattern, ShiftedDate(now, offset));
    if (options.mode == NameMode::DateTime) {
        const std::string timePattern = BuildTimePattern(options);
        name += SeparatorIf(options, options.separate.dt);
        name += ApplyTimePattern(timePattern, now);
    }
    if (!options.label.empty()) {
        name += SeparatorText(options.separator) + options.label;
    }
    return name;
}

std::string NumberSeparator(const NameOptions& options) {
    return SeparatorIf(options, options.separate.num);
}

std::string GetDesktopPath(const DesktopFolder& desktop) {
    return desktop.locate().value_or(std::string()) + kPathSeparator;
}

}  // namespace tarvoline
