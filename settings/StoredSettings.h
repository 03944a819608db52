#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/NameOptions.h"
#include "settings/HistoryTables.h"

namespace tarvoline {

// Every setting the file keeps, as values. Loading fills it; a stored value that is missing or
// that no control could take is the window's first value, or no value where the window keeps
// its own. Saving writes every value.
inline constexpr int kRecentLabelCount = 8;
using RecentLabels = std::array<std::string, kRecentLabelCount>;

struct StoredSettings {
    HistoryTables history;
    std::array<std::array<std::string, kRecentPathCount>, kNameModeCount> recentPaths;
    // The labels used last, per name mode, the newest first; empty texts for no label.
    std::array<RecentLabels, kNameModeCount> recentLabels;
    // "date_time0" and "date_time1": the two name-mode buttons, each on its own.
    std::array<std::optional<bool>, 2> dateTime;
    DateLayout dateLayout = DateLayout::YearMonthDay;
    TimeLayout timeLayout = TimeLayout::HourMinuteSecond;
    bool separateYmd = false;
    bool separateHms = false;
    bool separateDt = false;
    Separator separator = Separator::Hyphen;
    std::optional<bool> windowOpen;
    std::optional<bool> autoExit;
};

// The name mode the buttons show once the two stored values are applied in turn, as a pair of
// option buttons that starts on the date: the time only when date_time1 is stored true.
NameMode StoredNameMode(const StoredSettings& settings);

// The name as the stored choices make it; the choices the file does not keep stay at their
// first values, the label among them.
NameOptions StoredNameOptions(const StoredSettings& settings);

// Puts text at the head of the list, dropping the oldest, unless the list holds it already;
// an entry already there is not moved.
void AddRecentLabel(RecentLabels& labels, const std::string& text);

}  // namespace tarvoline
