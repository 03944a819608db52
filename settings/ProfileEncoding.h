#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// How a settings file's bytes hold its text, as its byte-order mark says. Without one, the
// bytes are the system's code page for non-Unicode text; with one, the file is Unicode and is
// written back in the same form, mark included.
enum class ProfileEncoding { SystemCodePage, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedProfile {
    ProfileEncoding encoding;
    // Without the mark; UTF-8 for the Unicode forms.
    std::string text;
};

DecodedProfile DecodeProfile(std::string bytes);
std::string EncodeProfile(std::string_view text, ProfileEncoding encoding);

}  // namespace tarvoline
