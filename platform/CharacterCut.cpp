#include "platform/CharacterCut.h"

namespace tarvoline {

// CharacterLength is the platform's: platform/linux for UTF-8, platform/windows for the ANSI
// code page.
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
