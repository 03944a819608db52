#include "settings/APIDec.h"

#include <climits>
#include <string_view>

#include "base/Failure.h"
#include "services/CodePage.h"
#include "settings/CharacterCut.h"
#include "settings/ProfileFileContents.h"

namespace tarvoline {

namespace {

// A name that could not be found again once written: a line ends at a line break, a section name
// at "]", a key name at "=", and a line starting with ";" or "[" is no key.
bool CanBeWritten(std::string_view section, const char* key) {
    if (section.find_first_of("\r\n]") != std::string_view::npos) {
        return false;
    }
    if (key == nullptr) {
        return true;
    }
    const std::string_view name(key);
    const auto first = name.find_first_not_of(" \t");
    const bool opensLine =
        first != std::string_view::npos && (name[first] == ';' || name[first] == '[');
    return !opensLine && name.find_first_of("\r\n=") == std::string_view::npos;
}

int ParseLeadingNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return 0;
    }
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') {
        ++i;
    }
    long long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = number * 10 + (text[i] - '0');
        if (number > static_cast<long long>(INT_MAX) + 1) {
            break;
        }
    }
    if (negative) {
        return number > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-number);
    }
    return number > INT_MAX ? INT_MAX : static_cast<int>(number);
}

}  // namespace

// The calls take and give texts in the system's code page; a Unicode file's document holds UTF-8.
std::string PrivateProfile::CachedFile::toDocument(std::string_view text) const {
    return encoding == ProfileEncoding::SystemCodePage ? std::string(text)
                                                       : FromSystemCodePage(text);
}

// A file in the code page hands out its document's own bytes, with no copy of the names or of the
// value; a Unicode file's value is converted into `converted`.
std::optional<std::string_view> PrivateProfile::CachedFile::value(const char* section,
                                                                  const char* key,
                                                                  std::string& converted) const {
    if (encoding == ProfileEncoding::SystemCodePage) {
        return document.value(section, key);
    }
    const auto found = document.value(toDocument(section), toDocument(key));
    if (!found) {
        return std::nullopt;
    }
    converted = ToSystemCodePage(*found);
    return converted;
}

PrivateProfile::CachedFile& PrivateProfile::cached(std::string_view path) {
    if (lastFile_ != files_.end() && lastFile_->first == path) {
        return lastFile_->second;
    }
    if (const auto found = files_.find(path); found != files_.end()) {
        lastFile_ = found;
        return found->second;
    }
    std::string name(path);
    CachedFile file;
    try {
        if (auto contents = store_.read(name)) {
            DecodedProfile decoded = DecodeProfile(std::move(*contents));
            file.encoding = decoded.encoding;
            file.tail = std::move(decoded.tail);
            file.document = ProfileDocument(std::move(decoded.text));
        }
    } catch (const Failure&) {
        file.readable = false;
    }
    lastFile_ = files_.emplace(std::move(name), std::move(file)).first;
    return lastFile_->second;
}

std::uint32_t PrivateProfile::GetPrivateProfileStringA(const char* section, const char* key,
                                                       const char* defaultText, char* buffer,
                                                       std::uint32_t size, const char* path) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    std::string_view text;
    if (defaultText != nullptr) {
        text = defaultText;
        text = text.substr(0, text.find_last_not_of(' ') + 1);
    }
    std::string converted;
    if (section != nullptr && key != nullptr && path != nullptr) {
        if (const auto value = cached(path).value(section, key, converted)) {
            text = *value;
        }
    }
    const std::size_t length = CutLength(text, size - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<std::uint32_t>(length);
}

int PrivateProfile::GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                          const char* path) {
    if (section == nullptr || key == nullptr || path == nullptr) {
        return defaultValue;
    }
    std::string converted;
    const auto value = cached(path).value(section, key, converted);
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseLeadingNumber(*value);
}

bool PrivateProfile::WritePrivateProfileStringA(const char* section, const char* key,
                                                const char* value, const char* path) {
    if (path == nullptr) {
        return false;
    }
    if (section == nullptr) {
        return key == nullptr && value == nullptr && flush(path);
    }
    if (!CanBeWritten(section, key)) {
        return false;
    }
    CachedFile& file = cached(path);
    // Still counts as a pending save, so that the commit reports it lost.
    file.written = true;
    if (!file.readable) {
        return false;
    }
    const std::string sectionName = file.toDocument(section);
    if (key == nullptr) {
        file.document.removeSection(sectionName);
    } else if (value == nullptr) {
        file.document.removeKey(sectionName, file.toDocument(key));
    } else {
        const std::string_view text(value);
        file.document.setValue(sectionName, file.toDocument(key),
                               ProfileDocument::storedForm(
                                   file.toDocument(text.substr(0, text.find_first_of("\r\n")))));
    }
    return true;
}

bool PrivateProfile::flush(const char* path) {
    const auto found = files_.find(path);
    if (found == files_.end()) {
        return true;
    }
    CachedFile& file = found->second;
    if (!file.written) {
        return true;
    }
    if (!file.readable) {
        return false;
    }
    try {
        store_.replace(path, ProfileFileContents(file.document, file.encoding, file.tail));
    } catch (const Failure&) {
        return false;
    }
    file.written = false;
    return true;
}

}  // namespace tarvoline
