#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// The program's texts are UTF-8. The settings file holds its texts in the system's code page for
// non-Unicode text, as the Windows profile calls do: the ANSI code page on Windows (932 on
// Japanese systems), the locale's UTF-8 elsewhere. A character that code page cannot hold
// becomes the system's replacement character.
std::string ToSystemCodePage(std::string_view text);
std::string FromSystemCodePage(std::string_view bytes);

}  // namespace tarvoline
