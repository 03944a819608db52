#pragma once

#include <string>

namespace tarvoline {

// The menu entry that an install puts beside a program in programFolder; its presence tells an
// installed copy from a portable one wherever the install's prefix was.
std::string InstalledEntry(const std::string& programFolder);

// True when the program in programFolder is an installed copy: it runs from /usr, or its install
// put the menu entry beside it. Its folder then belongs to the system or to the package, and
// every user of the copy shares it.
bool IsInstalledCopy(const std::string& programFolder);

}  // namespace tarvoline
