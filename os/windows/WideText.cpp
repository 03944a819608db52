#include "os/windows/WideText.h"

#include "base/Utf16.h"

namespace tarvoline {

// The one conversion of the whole program, the windows' texts included: every path reaches the
// wide calls through it, never through a narrow call that would read it in the ANSI code page.
std::wstring ToWide(std::string_view text) {
    const std::u16string wide = Utf8ToUtf16(text);
    return std::wstring(wide.begin(), wide.end());
}

std::string FromWide(std::wstring_view text) {
    return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

}  // namespace tarvoline
