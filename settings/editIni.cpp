#include "settings/editIni.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "base/PathSeparator.h"
#include "base/Text.h"
#include "services/CodePage.h"
#include "settings/StoredBoolean.h"

namespace tarvoline {

namespace {

constexpr int kShortValue = 6;  // "False" and its terminating NUL
// A path as long as the system allows comes back whole: a cut path would name another folder.
#ifdef _WIN32
// The long-path limit of 32767 UTF-16 units, each at most three bytes in any ANSI code page.
constexpr int kPathValue = 32767 * 3 + 1;
#else
constexpr int kPathValue = PATH_MAX;
#endif

// Made in one string, not through a temporary one for the number.
std::string Numbered(std::string_view base, int number) {
    char digits[std::numeric_limits<int>::digits10 + 2];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    std::string name;
    name.reserve(base.size() + static_cast<std::size_t>(end - digits));
    name.append(base).append(std::begin(digits), end);
    return name;
}

// A stored number that a list cannot take counts as missing.
template <typename Choice>
Choice ListChoice(int value, int count) {
    return static_cast<Choice>(value >= 0 && value < count ? value : 0);
}

const char* StoredText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

EditIni::EditIni(PrivateProfile& profile, SettingsLocation& location)
    : profile_(profile), location_(location) {}

std::string EditIni::GetIniPath(const std::string& fileName) const {
    const std::string folder = location_.programFolder();
    const std::string beside = WithTrailingSeparator(folder) + fileName;
    if (!location_.isInstalledCopy(folder) &&
        (location_.fileExists(beside) || location_.folderTakesNewFiles(folder))) {
        return beside;
    }
    return location_.userSettingsFolder() + kPathSeparator + fileName;
}

std::string EditIni::GetReadPath(const std::string& fileName) const {
    const std::string own = GetIniPath(fileName);
    if (location_.fileExists(own)) {
        return own;
    }
    std::vector<std::string> starts;
    const std::string folder = location_.programFolder();
    if (location_.isInstalledCopy(folder)) {
        starts.push_back(WithTrailingSeparator(folder) + fileName);
    }
    for (const std::string& shared : location_.machineDefaultsFolders()) {
        starts.push_back(shared + kPathSeparator + fileName);
    }
    for (const std::string& start : starts) {
        if (location_.fileExists(start)) {
            return start;
        }
    }
    return own;
}

StoredSettings EditIni::LoadSettings(const std::string& fileName) {
    StoredSettings stored;
    const std::string path = GetReadPath(fileName);
    // One buffer for every value, never cleared: only what a call copies into it, up to its NUL,
    // is read.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPathValue);
    const auto readText = [&](const std::string& section, const std::string& key, int size) {
        const auto count =
            profile_.GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.get(),
                                              static_cast<std::uint32_t>(size), path.c_str());
        // The value is a C string: a NUL byte in the file ends it, as it would on Windows.
        return FromSystemCodePage(std::string_view(buffer.get(), ::strnlen(buffer.get(), count)));
    };
    const auto readNumber = [&](const char* key, int fallback) {
        return static_cast<int>(
            profile_.GetPrivateProfileIntA("option", key, fallback, path.c_str()));
    };

    for (int m = 0; m < kNameModeCount; ++m) {
        const std::string section = Numbered("history_path", m);
        for (int o = 0; o < 2; ++o) {
            const std::string text = readText(section, Numbered("OptDir", o), kShortValue);
            if (!text.empty()) {
                stored.history.historyOptDir(m, o) = Trim(text);
            }
        }
    }
    for (int m = 0; m < kNameModeCount; ++m) {
        const std::string section = Numbered("history_path_list", m);
        for (int j = 0; j < kRecentPathCount; ++j) {
            stored.recentPaths[m][j] = readText(section, Numbered("path", j), kPathValue);
        }
    }
    for (int m = 0; m < kNameModeCount; ++m) {
        const std::string section = Numbered("history_path_text", m);
        for (int r = 0; r < kPathRowCount; ++r) {
            stored.history.historyPathText(m, r) =
                readText(section, Numbered("path", r), kPathValue);
        }
    }
    for (std::size_t k = 0; k < stored.dateTime.size(); ++k) {
        stored.dateTime[k] = ParseStoredBoolean(
            readText("option", Numbered("date_time", static_cast<int>(k)), kShortValue));
    }
    stored.dateLayout = ListChoice<DateLayout>(readNumber("date_format", 0), kDateLayoutCount);
    stored.timeLayout = ListChoice<TimeLayout>(readNumber("time_format", 0), kTimeLayoutCount);
    stored.separateYmd = readNumber("kugiri_YMD", 0) == 1;
    stored.separateHms = readNumber("kugiri_HMS", 0) == 1;
    stored.separateDt = readNumber("kugiri_dt", 0) == 1;
    stored.separator = ListChoice<Separator>(readNumber("kugiri", 0), kSeparatorCount);
    const auto readBox = [&](const char* key) -> std::optional<bool> {
        const int value = readNumber(key, -1);
        if (value == 0 || value == 1) {
            return value == 1;
        }
        return std::nullopt;
    };
    stored.windowOpen = readBox("window_open");
    stored.autoExit = readBox("auto_exit");
    // Sections of their own after the rest, which earlier versions pass over.
    for (int m = 0; m < kNameModeCount; ++m) {
        const std::string section = Numbered("history_label", m);
        for (int j = 0; j < kRecentLabelCount; ++j) {
            stored.recentLabels[m][j] = Trim(readText(section, Numbered("label", j), kPathValue));
        }
    }
    return stored;
}

bool EditIni::SaveSettings(const std::string& fileName, const StoredSettings& stored) {
    const std::string path = GetIniPath(fileName);
    const auto write = [&](const std::string& section, const std::string& key,
                           const std::string& value) {
        profile_.WritePrivateProfileStringA(section.c_str(), key.c_str(),
                                            ToSystemCodePage(value).c_str(), path.c_str());
    };
    for (int m = 0; m < kNameModeCount; ++m) {
        for (int o = 0; o < 2; ++o) {
            write(Numbered("history_path", m), Numbered("OptDir", o),
                  Trim(stored.history.historyOptDir(m, o)));
        }
    }
    for (int m = 0; m < kNameModeCount; ++m) {
        for (int j = 0; j < kRecentPathCount; ++j) {
            write(Numbered("history_path_list", m), Numbered("path", j),
                  Trim(stored.recentPaths[m][j]));
        }
    }
    for (int m = 0; m < kNameModeCount; ++m) {
        for (int r = 0; r < kPathRowCount; ++r) {
            write(Numbered("history_path_text", m), Numbered("path", r),
                  Trim(stored.history.historyPathText(m, r)));
        }
    }
    for (std::size_t k = 0; k < stored.dateTime.size(); ++k) {
        write("option", Numbered("date_time", static_cast<int>(k)),
              StoredText(stored.dateTime[k].value_or(false)));
    }
    const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    write("option", "date_format", number(stored.dateLayout));
    write("option", "time_format", number(stored.timeLayout));
    write("option", "kugiri_YMD", number(stored.separateYmd));
    write("option", "kugiri_HMS", number(stored.separateHms));
    write("option", "kugiri_dt", number(stored.separateDt));
    write("option", "kugiri", number(stored.separator));
    write("option", "window_open", number(stored.windowOpen.value_or(false)));
    write("option", "auto_exit", number(stored.autoExit.value_or(false)));
    for (int m = 0; m < kNameModeCount; ++m) {
        for (int j = 0; j < kRecentLabelCount; ++j) {
            write(Numbered("history_label", m), Numbered("label", j),
                  Trim(stored.recentLabels[m][j]));
        }
    }

    const std::string folder = path.substr(0, path.rfind(kPathSeparator) + 1);
    if (!folder.empty() && !location_.makeFolders(folder)) {
        return false;
    }
    return profile_.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

}  // namespace tarvoline
