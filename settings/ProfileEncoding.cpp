#include "settings/ProfileEncoding.h"

#include "base/Utf16.h"

namespace tarvoline {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    // Half a code unit at the end is no character.
    if (bytes.size() % 2 != 0) {
        units += u'\uFFFD';
    }
    return Utf16ToUtf8(units);
}

std::string ToUtf16(std::string_view text, bool bigEndian) {
    const std::u16string units = Utf8ToUtf16(text);
    std::string bytes(bigEndian ? kBigEndianMark : kLittleEndianMark);
    bytes.reserve(2 + units.size() * 2);
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

DecodedProfile DecodeProfile(std::string bytes) {
    if (StartsWith(bytes, kUtf8Mark)) {
        bytes.erase(0, kUtf8Mark.size());
        return {ProfileEncoding::Utf8, std::move(bytes)};
    }
    if (StartsWith(bytes, kLittleEndianMark)) {
        return {ProfileEncoding::Utf16LittleEndian,
                FromUtf16(std::string_view(bytes).substr(2), false)};
    }
    if (StartsWith(bytes, kBigEndianMark)) {
        return {ProfileEncoding::Utf16BigEndian,
                FromUtf16(std::string_view(bytes).substr(2), true)};
    }
    return {ProfileEncoding::SystemCodePage, std::move(bytes)};
}

std::string EncodeProfile(std::string_view text, ProfileEncoding encoding) {
    switch (encoding) {
        case ProfileEncoding::Utf8:
            return std::string(kUtf8Mark) + std::string(text);
        case ProfileEncoding::Utf16LittleEndian:
            return ToUtf16(text, false);
        case ProfileEncoding::Utf16BigEndian:
            return ToUtf16(text, true);
        case ProfileEncoding::SystemCodePage:
            break;
    }
    return std::string(text);
}

}  // namespace tarvoline
