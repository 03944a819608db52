#include "base/TemporaryName.h"

#include <algorithm>
#include <cstdio>

namespace tarvoline {

namespace {

constexpr std::string_view kEnd = ".tmp";
constexpr std::size_t kRandomDigits = 16;

bool AllOf(std::string_view text, bool (*accepted)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), accepted);
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string TemporaryName(std::string_view name, std::random_device& random) {
    const unsigned long long high = random() & 0xFFFFFFFFULL;
    const unsigned long long low = random() & 0xFFFFFFFFULL;
    char digits[kRandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", (high << 32) | low);
    return "." + std::string(name) + "." + digits + std::string(kEnd);
}

bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() <= kEnd.size() || entry.substr(entry.size() - kEnd.size()) != kEnd) {
        return false;
    }
    entry.remove_suffix(kEnd.size());
    if (entry.size() > name.size() + 2 && entry[0] == '.' && entry.substr(1, name.size()) == name &&
        entry[name.size() + 1] == '.') {
        const std::string_view random = entry.substr(name.size() + 2);
        return random.size() == kRandomDigits && AllOf(random, IsHexDigit);
    }
    return false;
}

}  // namespace tarvoline
