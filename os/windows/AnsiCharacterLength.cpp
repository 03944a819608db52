#include <windows.h>

#include "services/CodePage.h"

namespace tarvoline {

// The settings file is in the ANSI code page: in a double-byte code page such as 932 a lead byte
// and the byte after it are one character. A lead byte at the end of the text, or followed by a
// NUL, has no trail and stands alone.
std::size_t CharacterLength(std::string_view text, std::size_t start) {
    const auto lead = static_cast<BYTE>(text[start]);
    if (start + 1 < text.size() && text[start + 1] != '\0' && ::IsDBCSLeadByteEx(CP_ACP, lead)) {
        return 2;
    }
    return 1;
}

}  // namespace tarvoline
