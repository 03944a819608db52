#pragma once

#include <optional>
#include <string>

namespace tarvoline {

// Each enumeration's values are the indexes of the window's lists and of the settings file, so
// an item's index is its meaning.

enum class NameMode { Date = 0, DateTime = 1 };

enum class DateChoice { Today = 0, Yesterday = 1, Tomorrow = 2, DaysBefore = 3, DaysAfter = 4 };
inline constexpr int kDateChoiceCount = 5;

enum class DateLayout {
    YearMonthDay = 0,
    YearMonth = 1,
    MonthDay = 2,
    ShortYearMonthDay = 3,
    ShortYearMonth = 4,
};
inline constexpr int kDateLayoutCount = 5;

enum class TimeLayout { HourMinuteSecond = 0, HourMinute = 1 };
inline constexpr int kTimeLayoutCount = 2;

enum class Separator { Hyphen = 0, Underscore = 1, None = -1 };
inline constexpr int kSeparatorCount = 2;

// True when the date choice takes its count of days from the day-count field.
constexpr bool TakesDayCount(DateChoice choice) {
    return choice == DateChoice::DaysBefore || choice == DateChoice::DaysAfter;
}

// Which places get the separator.
struct SeparatorPlaces {
    bool ymd = false;
    bool hms = false;
    bool dt = false;
    bool num = false;
    bool operator==(const SeparatorPlaces&) const = default;
};

// The start and end numbers as typed; an empty end makes the start number alone.
struct NumberRange {
    std::string start = "1";
    std::string end;
    // As many numbers as the range holds, after the highest number already present in the
    // base folder (from the start number when none is), rather than the range itself.
    bool afterHighest = false;
    bool operator==(const NumberRange&) const = default;
};

// Everything a folder name is made of, as the user chose it. The texts are kept as typed: the
// Create command reads them and reports what it cannot read. The first values are the window's
// first state.
struct NameOptions {
    NameMode mode = NameMode::Date;
    DateChoice dateChoice = DateChoice::Today;
    std::string dayCount = "1";
    DateLayout dateLayout = DateLayout::YearMonthDay;
    TimeLayout timeLayout = TimeLayout::HourMinuteSecond;
    Separator separator = Separator::Hyphen;
    SeparatorPlaces separate;
    // Numbered folders, when asked for.
    std::optional<NumberRange> numbers;
    // A word of the user's after the date and time, joined by the separator character whatever
    // its places say; empty for none, which leaves the name as it always was.
    std::string label;
};

// The separator's character, empty for none.
std::string SeparatorText(Separator separator);

}  // namespace tarvoline
