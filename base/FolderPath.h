#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvoline {

// The root folder: the separator alone.
std::string RootFolder();

bool IsAbsolute(std::string_view path);

// An absolute path written the one way a folder list shows it: no repeated separators, no "."
// or ".." steps (".." above the root stays at the root) and no trailing separator except for the
// root itself. The steps are resolved by their text, so "link/.." is the folder that holds link.
std::string NormalFolder(std::string_view absolute);

// The folders from the root down to folder, a normal folder, each as a normal folder.
std::vector<std::string> FolderChain(const std::string& folder);

// The normal folder name inside the normal folder.
std::string JoinFolder(const std::string& folder, std::string_view name);

// The last step of a normal folder; the root's is the root itself.
std::string FolderName(const std::string& folder);

}  // namespace tarvoline
