#include "engine/FolderLabel.h"

#include <string_view>

#include "base/Failure.h"
#include "base/Utf16.h"
#include "engine/getPath.h"

namespace tarvoline {

namespace {

constexpr std::size_t kLongestName = 255;

#ifdef _WIN32
constexpr std::string_view kRefused = "\\/:*?\"<>|";

bool Refused(char c) {
    return static_cast<unsigned char>(c) < 0x20 || kRefused.find(c) != std::string_view::npos;
}

std::size_t NameLength(const std::string& name) {
    return Utf8ToUtf16(name).size();
}
#else
bool Refused(char c) {
    return c == '/' || c == '\0';
}

std::size_t NameLength(const std::string& name) {
    return name.size();
}
#endif

// The longest name the options can make: the date and time of now with the label, and the
// widest number when numbered. A day count still being typed leaves the date out.
std::string LongestName(const NameOptions& options, const Clock& clock) {
    std::string name;
    try {
        name = GetFolderName(options, clock);
    } catch (const Failure&) {
        NameOptions today = options;
        today.dateChoice = DateChoice::Today;
        name = GetFolderName(today, clock);
    }
    if (options.numbers) {
        name += NumberSeparator(options) + "000";
    }
    return name;
}

}  // namespace

std::optional<LabelFault> FindLabelFault(const NameOptions& options, const Clock& clock) {
    const std::string& label = options.label;
    if (label.empty()) {
        return std::nullopt;
    }
    for (const char c : label) {
        if (Refused(c)) {
            return LabelFault{LabelFault::Kind::Character, std::string(1, c)};
        }
    }
#ifdef _WIN32
    if (label.back() == '.' || label.back() == ' ') {
        return LabelFault{LabelFault::Kind::Ending, std::string(1, label.back())};
    }
#endif
    if (const std::size_t length = NameLength(LongestName(options, clock)); length > kLongestName) {
        return LabelFault{LabelFault::Kind::TooLong, std::to_string(length)};
    }
    return std::nullopt;
}

}  // namespace tarvoline
