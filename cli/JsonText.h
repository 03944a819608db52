#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// Text as a JSON string, quotes included: always UTF-8, with the control characters ("\n",
// "\t", "\r" or "\u00XX"), the quote and the backslash escaped, and each byte that starts no
// well-formed UTF-8 character as U+FFFD.
std::string JsonString(std::string_view text);

// Whether every byte of text belongs to a well-formed UTF-8 character.
bool IsWellFormedUtf8(std::string_view text);

// Each byte as two lower-case hexadecimal digits.
std::string HexBytes(std::string_view bytes);

}  // namespace tarvoline
