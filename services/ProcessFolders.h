#pragma once

#include <optional>
#include <string>

namespace tarvoline {

// Where the running program stands. Both folders are absolute and normal; nothing when the
// system cannot tell (the current folder was removed, the program file is unknown).
class ProcessFolders {
  public:
    virtual ~ProcessFolders() = default;
    virtual std::optional<std::string> currentFolder() const = 0;
    // The folder that holds the program file.
    virtual std::optional<std::string> programFolder() const = 0;
    // Where a folder dialog starts when it is given no folder: the program's folder, which a
    // portable copy keeps its work beside, or for an installed copy, whose program folder is the
    // system's (/usr/bin), the user's home.
    virtual std::optional<std::string> startFolder() const = 0;
};

}  // namespace tarvoline
