#include "settings/editIni.h"

#include <climits>
#include <cstring>

#include "base/PathSeparator.h"
#include "base/Text.h"
#include "services/CodePage.h"
#include "settings/StoredBoolean.h"

namespace tarvoline {

namespace {

constexpr int kModes = 2;
constexpr int kShortValue = 6;  // "False" and its terminating NUL
// A path as long as the system allows comes back whole: a cut path would name another folder.
#ifdef _WIN32
// The long-path limit of 32767 UTF-16 units, each at most three bytes in any ANSI code page.
constexpr int kPathValue = 32767 * 3 + 1;
#else
constexpr int kPathValue = PATH_MAX;
#endif

std::string Numbered(const char* base, int number) {
    return base + std::to_string(number);
}

// A stored number that a control cannot take counts as missing.
bool FitsList(int value, const ComboBox& list) {
    return value >= 0 && value < static_cast<int>(list.items().size());
}

}  // namespace

EditIni::EditIni(PrivateProfile& profile, SettingsLocation& location)
    : profile_(profile), location_(location) {}

std::string EditIni::GetIniPath(const std::string& fileName) const {
    std::string folder = location_.programFolder();
    const std::string beside =
        (EndsWith(folder, kPathSeparator) ? folder : folder + kPathSeparator) + fileName;
    if (location_.fileExists(beside) || location_.folderTakesNewFiles(folder)) {
        return beside;
    }
    return location_.userSettingsFolder() + kPathSeparator + fileName;
}

void EditIni::LoadSettings(const std::string& fileName, FrmMainControls& form) {
    const std::string path = GetIniPath(fileName);
    const auto readText = [&](const std::string& section, const std::string& key, int size) {
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const auto count =
            profile_.GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                              static_cast<std::uint32_t>(size), path.c_str());
        // The value is a C string: a NUL byte in the file ends it, as it would on Windows.
        return FromSystemCodePage(std::string_view(buffer.data(), ::strnlen(buffer.data(), count)));
    };
    const auto readNumber = [&](const char* key, int fallback) {
        return static_cast<int>(
            profile_.GetPrivateProfileIntA("option", key, fallback, path.c_str()));
    };

    for (int m = 0; m < kModes; ++m) {
        for (int o = 0; o < 2; ++o) {
            const std::string text =
                readText(Numbered("history_path", m), Numbered("OptDir", o), kShortValue);
            if (!text.empty()) {
                tables_.historyOptDir(m, o) = Trim(text);
            }
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int j = 0; j < FrmMainControls::kRecentCount; ++j) {
            form.lstPath(m).setItem(
                j, readText(Numbered("history_path_list", m), Numbered("path", j), kPathValue));
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int r = 0; r < FrmMainControls::kRowCount; ++r) {
            tables_.historyPathText(m, r) =
                readText(Numbered("history_path_text", m), Numbered("path", r), kPathValue);
        }
    }
    for (int k = 0; k < 2; ++k) {
        const std::string text = readText("option", Numbered("date_time", k), kShortValue);
        if (const auto selected = ParseStoredBoolean(text)) {
            form.OptDateTime(k).setValue(*selected);
        }
    }
    for (auto [key, list] : {std::pair{"date_format", &form.cmbDateFormat},
                             std::pair{"time_format", &form.cmbTimeFormat}}) {
        const int value = readNumber(key, 0);
        list->setListIndex(FitsList(value, *list) ? value : 0);
    }
    // "kugiri_dt" comes after the two boxes whose ticking sets it, so its stored value stands.
    for (auto [key, box] :
         {std::pair{"kugiri_YMD", &form.chkKugiriYMD}, std::pair{"kugiri_HMS", &form.chkKugiriHMS},
          std::pair{"kugiri_dt", &form.chkKugiriDT}}) {
        const int value = readNumber(key, 0);
        box->setValue(value == 1 ? 1 : 0);
    }
    const int separator = readNumber("kugiri", 0);
    form.cmbKugiri.setListIndex(FitsList(separator, form.cmbKugiri) ? separator : 0);
    for (auto [key, box] : {std::pair{"window_open", &form.chkWindowOpen},
                            std::pair{"auto_exit", &form.chkAutoExit}}) {
        const int value = readNumber(key, -1);
        if (value == 0 || value == 1) {
            box->setValue(value);
        }
    }
}

bool EditIni::SaveSettings(const std::string& fileName, const FrmMainControls& form) {
    const std::string path = GetIniPath(fileName);
    const auto write = [&](const std::string& section, const std::string& key,
                           const std::string& value) {
        profile_.WritePrivateProfileStringA(section.c_str(), key.c_str(),
                                            ToSystemCodePage(value).c_str(), path.c_str());
    };
    for (int m = 0; m < kModes; ++m) {
        for (int o = 0; o < 2; ++o) {
            write(Numbered("history_path", m), Numbered("OptDir", o),
                  Trim(tables_.historyOptDir(m, o)));
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int j = 0; j < FrmMainControls::kRecentCount; ++j) {
            write(Numbered("history_path_list", m), Numbered("path", j),
                  Trim(form.lstPath(m).item(j)));
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int r = 0; r < FrmMainControls::kRowCount; ++r) {
            write(Numbered("history_path_text", m), Numbered("path", r),
                  Trim(tables_.historyPathText(m, r)));
        }
    }
    write("option", "date_time0", form.OptDateTime(0).value() ? "True" : "False");
    write("option", "date_time1", form.OptDateTime(1).value() ? "True" : "False");
    write("option", "date_format", std::to_string(form.cmbDateFormat.listIndex()));
    write("option", "time_format", std::to_string(form.cmbTimeFormat.listIndex()));
    write("option", "kugiri_YMD", std::to_string(form.chkKugiriYMD.value()));
    write("option", "kugiri_HMS", std::to_string(form.chkKugiriHMS.value()));
    write("option", "kugiri_dt", std::to_string(form.chkKugiriDT.value()));
    write("option", "kugiri", std::to_string(form.cmbKugiri.listIndex()));
    write("option", "window_open", std::to_string(form.chkWindowOpen.value()));
    write("option", "auto_exit", std::to_string(form.chkAutoExit.value()));

    const std::string folder = path.substr(0, path.rfind(kPathSeparator) + 1);
    if (!folder.empty() && !location_.makeFolders(folder)) {
        return false;
    }
    return profile_.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

}  // namespace tarvoline
