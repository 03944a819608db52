#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvoline {

// The root a folder list falls back to when nothing better is known: "/", or on Windows the
// system drive's usual root "C:\".
std::string RootFolder();

// Whether path names a folder from a root: "/..." on Linux; "C:\..." or "\\server\share\..." on
// Windows, where "C:work" and "\work" depend on the current folder and so are not absolute.
bool IsAbsolute(std::string_view path);

// An absolute path written the one way a folder list shows it: no repeated separators, no "."
// or ".." steps (".." above the root stays at the root) and no trailing separator except for the
// root itself. A root ends with its separator: "/", "C:\" (the drive letter upper case) or
// "\\server\share\" (nothing above a share can be listed). The steps are resolved by their text,
// so "link/.." is the folder that holds link. On Windows "/" counts as a separator too.
std::string NormalFolder(std::string_view absolute);

// The root of an absolute path, as NormalFolder writes it.
std::string RootOf(std::string_view absolute);

// The folders from the root down to folder, a normal folder, each as a normal folder.
std::vector<std::string> FolderChain(const std::string& folder);

// The normal folder name inside the normal folder.
std::string JoinFolder(const std::string& folder, std::string_view name);

// path taken from the folder current, a normal folder: path itself when it is absolute. On
// Windows a path from the drive's root ("\work") takes the current folder's root; one relative to
// another drive ("D:work") has no known folder and throws Failure.
std::string ResolveFolder(const std::string& current, std::string_view path);

// The last step of a normal folder; the root's is the root itself.
std::string FolderName(const std::string& folder);

}  // namespace tarvoline
