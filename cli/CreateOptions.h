#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvoline {

// The date choice and day count that a day offset stands for: 0 today, 3 the count before
// today, 4 the count after it. The count is the digits as given, as the window's field holds
// them.
struct DayShift {
    int dateChoice = 0;
    std::string count;
    bool operator==(const DayShift&) const = default;
};

// Which places get the separator.
struct SeparatorPlaces {
    bool ymd = false;
    bool hms = false;
    bool dt = false;
    bool num = false;
    bool operator==(const SeparatorPlaces&) const = default;
};

// The start and end numbers as given; an empty end makes the start number alone.
struct NumberRange {
    std::string start;
    std::string end;
    bool operator==(const NumberRange&) const = default;
};

// What one "tarvoline create" asks for. Every choice left out keeps its saved value (or, for
// the choices that are not saved, the window's first value).
struct CreateOptions {
    std::optional<int> nameMode;
    std::optional<int> dateFormat;
    std::optional<int> timeFormat;
    std::optional<DayShift> days;
    std::optional<int> separator;
    std::optional<SeparatorPlaces> separate;
    std::optional<NumberRange> numbers;
    bool dryRun = false;
    // The base folders to create in, one after another; none: the saved places.
    std::vector<std::string> folders;
    bool operator==(const CreateOptions&) const = default;
};

}  // namespace tarvoline
