#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/RunReport.h"
#include "engine/NameOptions.h"

namespace tarvoline {

// The date choice and day count that a day offset stands for: today, or the count before or
// after it. The count is the digits as given, as the window's field holds them.
struct DayShift {
    DateChoice dateChoice = DateChoice::Today;
    std::string count;
    bool operator==(const DayShift&) const = default;
};

// What one "tarvoline create" asks for. Every choice left out keeps its saved value (or, for
// the choices that are not saved, the window's first value).
struct CreateOptions {
    std::optional<NameMode> nameMode;
    std::optional<DateLayout> dateFormat;
    std::optional<TimeLayout> timeFormat;
    std::optional<DayShift> days;
    std::optional<Separator> separator;
    std::optional<SeparatorPlaces> separate;
    std::optional<NumberRange> numbers;
    // The numbers follow the highest one present in each base folder (NumberRange::afterHighest).
    bool next = false;
    // A label for this run; without it, none, unless the newest one the window used for the
    // name mode is asked for.
    std::optional<std::string> label;
    bool labelFromSettings = false;
    // Show each single folder made in the file manager, as the window's check box does.
    bool open = false;
    bool dryRun = false;
    // Text or JSON, and whether only failures are told.
    ReportStyle report;
    // Windows: the folders and messages go out in UTF-8 rather than in the console's code page.
    bool utf8Output = false;
    // The base folders to create in, one after another; none: the saved places.
    std::vector<std::string> folders;
    bool operator==(const CreateOptions&) const = default;
};

}  // namespace tarvoline
