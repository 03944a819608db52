#pragma once

#include <cstddef>
#include <string_view>

namespace tarvoline {

// The length of the longest start of text that has at most maxBytes bytes and ends between two
// characters, so that cutting a value to a byte limit never leaves half a character behind.
std::size_t CutLength(std::string_view text, std::size_t maxBytes);

}  // namespace tarvoline
