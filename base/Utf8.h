#pragma once

#include <cstddef>

namespace tarvoline {

// The number of bytes a UTF-8 character starting with lead announces: 1 for ASCII, 2 to 4 for a
// lead byte, 0 for a byte that starts no character (a continuation byte, 0xF8 and above).
constexpr std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace tarvoline
