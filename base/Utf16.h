#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// UTF-8 and UTF-16 in both directions, for the system boundaries that speak UTF-16 (the Windows
// API, UTF-16 settings files). A byte sequence or code unit that is not well formed becomes
// U+FFFD, so every input converts and nothing is dropped without trace.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Appends the code point in UTF-8; it takes any value up to U+10FFFF, a surrogate too, as a
// byte-exact store of text that is not well formed needs.
void AppendUtf8(char32_t code, std::string& out);

}  // namespace tarvoline
