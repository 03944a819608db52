#pragma once

#include <cstddef>
#include <string_view>

namespace tarvoline {

// How many bytes the character that starts at text[start] takes in the settings file's encoding:
// UTF-8 on Linux, the ANSI code page's lead and trail bytes on Windows. A byte that starts no
// well-formed character counts as a character of its own, so every text can be cut.
std::size_t CharacterLength(std::string_view text, std::size_t start);

// The length of the longest start of text that has at most maxBytes bytes and ends between two
// characters, so that cutting a value to a byte limit never leaves half a character behind.
std::size_t CutLength(std::string_view text, std::size_t maxBytes);

}  // namespace tarvoline
