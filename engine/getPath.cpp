#include "engine/getPath.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/Failure.h"
#include "base/PathSeparator.h"
#include "engine/CalendarDate.h"
#include "engine/Numbers.h"

namespace tarvoline {

namespace {

std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

std::string SeparatorIf(const FrmMainControls& form, const CheckBox& place) {
    return place.checked() ? GetSeparator(form) : std::string();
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

std::string ApplyDatePattern(const std::string& pattern, const CalendarDate& date) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", date.year);
    return ApplyPattern(pattern, {{"yyyy", year},
                                  {"yy", TwoDigits(date.year)},
                                  {"mm", TwoDigits(date.month)},
                                  {"dd", TwoDigits(date.day)}});
}

// "mm" after "hh" is the minute.
std::string ApplyTimePattern(const std::string& pattern, const LocalDateTime& time) {
    return ApplyPattern(pattern, {{"hh", TwoDigits(time.hour)},
                                  {"mm", TwoDigits(time.minute)},
                                  {"ss", TwoDigits(time.second)}});
}

}  // namespace

std::string GetSeparator(const FrmMainControls& form) {
    const std::string text = form.cmbKugiri.text();
    if (text.empty()) {
        return {};
    }
    return text.substr(0, Utf8Length(static_cast<unsigned char>(text.front())));
}

std::int16_t GetDayOffset(const FrmMainControls& form) {
    switch (form.cmbSetDate.listIndex()) {
        case 1:
            return -1;
        case 2:
            return 1;
        case 3: {
            const std::int16_t count = ReadInt16(form.txtDate.text());
            if (count == INT16_MIN) {
                throw Failure("day count does not fit a 16-bit integer");
            }
            return static_cast<std::int16_t>(-count);
        }
        case 4:
            return ReadInt16(form.txtDate.text());
        default:
            return 0;
    }
}

std::string BuildDatePattern(const FrmMainControls& form) {
    const std::string s = SeparatorIf(form, form.chkKugiriYMD);
    switch (form.cmbDateFormat.listIndex()) {
        case 0:
            return "yyyy" + s + "mm" + s + "dd";
        case 1:
            return "yyyy" + s + "mm";
        case 2:
            return "mm" + s + "dd";
        case 3:
            return "yy" + s + "mm" + s + "dd";
        case 4:
            return "yy" + s + "mm";
        default:
            return {};
    }
}

std::string BuildTimePattern(const FrmMainControls& form) {
    const std::string t = SeparatorIf(form, form.chkKugiriHMS);
    switch (form.cmbTimeFormat.listIndex()) {
        case 0:
            return "hh" + t + "mm" + t + "ss";
        case 1:
            return "hh" + t + "mm";
        default:
            return {};
    }
}

std::string GetFolderName(const FrmMainControls& form, const Clock& clock) {
    const std::int16_t offset = GetDayOffset(form);
    const std::string datePattern = BuildDatePattern(form);
    const LocalDateTime now = clock.now();
    const CalendarDate date = CalendarDate{now.year, now.month, now.day}.shifted(offset);
    std::string name = ApplyDatePattern(datePattern, date);
    if (!form.OptDateTime(1).value()) {
        return name;
    }
    const std::string timePattern = BuildTimePattern(form);
    name += SeparatorIf(form, form.chkKugiriDT);
    name += ApplyTimePattern(timePattern, now);
    return name;
}

std::string GetDesktopPath(const DesktopFolder& desktop) {
    return desktop.locate().value_or(std::string()) + kPathSeparator;
}

}  // namespace tarvoline
