#include "base/Utf8.h"
#include "services/CodePage.h"

namespace tarvoline {

std::size_t CharacterLength(std::string_view text, std::size_t start) {
    const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[start]));
    if (length == 0 || start + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[start + i]))) {
            return 1;
        }
    }
    return length;
}

}  // namespace tarvoline
