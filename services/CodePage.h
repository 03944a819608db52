#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvoline {

// The program's texts are UTF-8. The settings file holds its texts in the system's code page for
// non-Unicode text, as the Windows profile calls do: the ANSI code page on Windows (932 on
// Japanese systems), the locale's UTF-8 elsewhere. A character that code page cannot hold
// becomes the system's replacement character.
std::string ToSystemCodePage(std::string_view text);
std::string FromSystemCodePage(std::string_view bytes);

// How many bytes the character that starts at text[start] takes in the settings file's encoding:
// UTF-8 on Linux, the ANSI code page's lead and trail bytes on Windows. A byte that starts no
// well-formed character counts as a character of its own, so every text can be cut.
std::size_t CharacterLength(std::string_view text, std::size_t start);

}  // namespace tarvoline
