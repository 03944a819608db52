#include "settings/StoredSettings.h"

#include <algorithm>

namespace tarvoline {

NameMode StoredNameMode(const StoredSettings& settings) {
    return settings.dateTime[1] == true ? NameMode::DateTime : NameMode::Date;
}

NameOptions StoredNameOptions(const StoredSettings& settings) {
    NameOptions options;
    options.mode = StoredNameMode(settings);
    options.dateLayout = settings.dateLayout;
    options.timeLayout = settings.timeLayout;
    options.separator = settings.separator;
    options.separate.ymd = settings.separateYmd;
    options.separate.hms = settings.separateHms;
    options.separate.dt = settings.separateDt;
    return options;
}

void AddRecentLabel(RecentLabels& labels, const std::string& text) {
    if (std::find(labels.begin(), labels.end(), text) != labels.end()) {
        return;
    }
    std::move_backward(labels.begin(), labels.end() - 1, labels.end());
    labels.front() = text;
}

}  // namespace tarvoline
