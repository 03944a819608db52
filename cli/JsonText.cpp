#include "cli/JsonText.h"

#include <cstdio>

#include "base/Utf8.h"

namespace tarvoline {

namespace {

// The length of the well-formed UTF-8 character at text[at], 0 when none starts there: no
// overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8SequenceLength(lead);
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[at + i]))) {
            return 0;
        }
    }
    const auto second = static_cast<unsigned char>(length > 1 ? text[at + 1] : 0);
    const bool overlong = (length == 2 && lead < 0xC2) ||
                          (length == 3 && lead == 0xE0 && second < 0xA0) ||
                          (length == 4 && lead == 0xF0 && second < 0x90);
    const bool surrogate = length == 3 && lead == 0xED && second >= 0xA0;
    const bool beyond = length == 4 && (lead > 0xF4 || (lead == 0xF4 && second >= 0x90));
    return overlong || surrogate || beyond ? 0 : length;
}

}  // namespace

bool IsWellFormedUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterAt(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterAt(text, at);
        if (length == 0) {
            json += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        const char c = text[at];
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\t') {
            json += "\\t";
        } else if (c == '\r') {
            json += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json.append(text.substr(at, length));
        }
        at += length;
    }
    return json + "\"";
}

std::string HexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        hex += kDigits[value >> 4];
        hex += kDigits[value & 0x0F];
    }
    return hex;
}

}  // namespace tarvoline
