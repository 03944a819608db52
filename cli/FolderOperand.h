#pragma once

#include <optional>
#include <string>

namespace tarvoline {

// The folder a DIR word of "create" names. On Linux a file URI of a folder on this computer
// ("file://" or "file://localhost", then the absolute path with any byte percent-encoded) is
// the folder it names, as file managers hand folders over; nothing for a file URI that names no
// folder here (another host, a fragment, a broken or NUL escape). Any other word is the folder
// as it is.
std::optional<std::string> FolderOperand(const std::string& word);

}  // namespace tarvoline
