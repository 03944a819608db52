#include "settings/CharacterCut.h"

#include "services/CodePage.h"

namespace tarvoline {

// CharacterLength is the system's: UTF-8 on Linux, the ANSI code page on Windows.
std::size_t CutLength(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text.size();
    }
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t next = length + CharacterLength(text, length);
        if (next > maxBytes) {
            break;
        }
        length = next;
    }
    return length;
}

}  // namespace tarvoline
