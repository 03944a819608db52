#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// How a settings file's bytes hold its text, as its byte-order mark says. Without one, the
// bytes are the system's code page for non-Unicode text; with one, the file is Unicode and is
// written back in the same form, mark included.
enum class ProfileEncoding { SystemCodePage, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The mark that a UTF-8 file starts with.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A UTF-16 file comes back byte for byte when its text is encoded again with its own tail: a
// code unit that is half of no pair (a lone surrogate) stays in the text in UTF-8's three-byte
// form for its value, which no valid UTF-8 holds, and half a code unit at the end of the file
// stays as the tail, written after the text.
struct DecodedProfile {
    ProfileEncoding encoding;
    // Without the mark; UTF-8 for the Unicode forms.
    std::string text;
    std::string tail;
};

DecodedProfile DecodeProfile(std::string bytes);
// Takes the text by value: a file in the system's code page is the text itself, not a copy.
std::string EncodeProfile(std::string text, ProfileEncoding encoding, std::string_view tail = {});

}  // namespace tarvoline
