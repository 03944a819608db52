#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvoline::test {

// Writes exactly these bytes to the file, replacing it.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);
// Every byte of the file.
std::string ReadFileBytes(const std::filesystem::path& file);

}  // namespace tarvoline::test
