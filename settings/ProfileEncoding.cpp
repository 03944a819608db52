#include "settings/ProfileEncoding.h"

#include "base/Utf16.h"

namespace tarvoline {

namespace {

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char32_t UnitAt(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
}

DecodedProfile FromUtf16(std::string_view bytes, ProfileEncoding encoding) {
    const bool bigEndian = encoding == ProfileEncoding::Utf16BigEndian;
    DecodedProfile decoded{encoding, {}, {}};
    decoded.text.reserve(bytes.size() / 2 + bytes.size() / 8);
    const std::size_t whole = bytes.size() - bytes.size() % 2;
    for (std::size_t at = 0; at < whole; at += 2) {
        char32_t code = UnitAt(bytes, at, bigEndian);
        if (IsHighSurrogate(code) && at + 3 < whole) {
            const char32_t next = UnitAt(bytes, at + 2, bigEndian);
            if (IsLowSurrogate(next)) {
                code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
                at += 2;
            }
        }
        AppendUtf8(code, decoded.text);
    }
    decoded.tail = std::string(bytes.substr(whole));
    return decoded;
}

void AppendUnit(char16_t unit, bool bigEndian, std::string& out) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// The three-byte form of a lone surrogate at text[at], or 0 when none starts there.
char16_t LoneSurrogateAt(std::string_view text, std::size_t at) {
    if (at + 2 >= text.size() || static_cast<unsigned char>(text[at]) != 0xED) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const auto third = static_cast<unsigned char>(text[at + 2]);
    if (second < 0xA0 || second > 0xBF || (third & 0xC0) != 0x80) {
        return 0;
    }
    return static_cast<char16_t>(0xD000 | ((second & 0x3F) << 6) | (third & 0x3F));
}

void AppendUtf16(std::string_view text, bool bigEndian, std::string& out) {
    for (const char16_t unit : Utf8ToUtf16(text)) {
        AppendUnit(unit, bigEndian, out);
    }
}

std::string ToUtf16(std::string_view text, bool bigEndian, std::string_view tail) {
    std::string bytes(bigEndian ? kBigEndianMark : kLittleEndianMark);
    bytes.reserve(2 + text.size() * 2 + tail.size());
    // The text between lone surrogates is well formed, and 0xED only ever leads a sequence.
    std::size_t runStart = 0;
    for (std::size_t at = text.find('\xED'); at != std::string_view::npos;
         at = text.find('\xED', at + 1)) {
        if (const char16_t unit = LoneSurrogateAt(text, at)) {
            AppendUtf16(text.substr(runStart, at - runStart), bigEndian, bytes);
            AppendUnit(unit, bigEndian, bytes);
            runStart = at + 3;
            at += 2;
        }
    }
    AppendUtf16(text.substr(runStart), bigEndian, bytes);
    bytes += tail;
    return bytes;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

DecodedProfile DecodeProfile(std::string bytes) {
    if (StartsWith(bytes, kUtf8Mark)) {
        bytes.erase(0, kUtf8Mark.size());
        return {ProfileEncoding::Utf8, std::move(bytes), {}};
    }
    if (StartsWith(bytes, kLittleEndianMark)) {
        return FromUtf16(std::string_view(bytes).substr(2), ProfileEncoding::Utf16LittleEndian);
    }
    if (StartsWith(bytes, kBigEndianMark)) {
        return FromUtf16(std::string_view(bytes).substr(2), ProfileEncoding::Utf16BigEndian);
    }
    return {ProfileEncoding::SystemCodePage, std::move(bytes), {}};
}

std::string EncodeProfile(std::string text, ProfileEncoding encoding, std::string_view tail) {
    switch (encoding) {
        case ProfileEncoding::Utf8:
            return text.insert(0, kUtf8Mark);
        case ProfileEncoding::Utf16LittleEndian:
            return ToUtf16(text, false, tail);
        case ProfileEncoding::Utf16BigEndian:
            return ToUtf16(text, true, tail);
        case ProfileEncoding::SystemCodePage:
            break;
    }
    return text;
}

}  // namespace tarvoline
