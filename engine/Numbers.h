#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvoline {

// Reads a text as a 16-bit signed integer: optional spaces around, an optional sign, digits.
// Anything else, and a value outside -32768..32767, throws Failure.
std::int16_t ReadInt16(std::string_view text);

// Decimal with leading zeros to at least three digits: 7 gives "007", 1234 gives "1234".
std::string FormatSequenceNumber(int number);

}  // namespace tarvoline
