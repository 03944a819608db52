#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/NameOptions.h"

namespace tarvoline {

// Reads a text as a 16-bit signed integer: optional spaces around, an optional sign, digits.
// Anything else, and a value outside -32768..32767, throws Failure.
std::int16_t ReadInt16(std::string_view text);

// Decimal with leading zeros to at least three digits: 7 gives "007", 1234 gives "1234".
std::string FormatSequenceNumber(int number);

struct NumberSpan {
    int first = 0;
    int last = 0;
};

// The numbers a range's texts stand for; an empty (or blank) end is the start number. A text
// that is no number throws Failure. first > last makes nothing.
NumberSpan ReadNumberRange(const NumberRange& range);

}  // namespace tarvoline
