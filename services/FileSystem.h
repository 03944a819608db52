#pragma once

#include <string>

namespace tarvoline {

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // True when path names an existing folder. A path that names a file, nothing at all, a name
    // too long to look up, or a place the user may not look into is no folder; a name the system
    // refuses (a character it does not allow, a drive that is not there) and any other trouble
    // throw Failure.
    virtual bool isFolder(const std::string& path) = 0;
    // Creates one folder, the last level of path. False when an entry of that name (a folder or a
    // file) is already there; any other trouble throws Failure.
    virtual bool createFolder(const std::string& path) = 0;
    // Throws the Failure that createFolder(path) would meet, as far as it can be known without
    // writing anything: no folder to create it in, or one the user may not write into. Whether
    // the name is taken is not its question.
    virtual void checkCreatable(const std::string& path) = 0;
    // True when any entry has the name (a folder, a file, a link even when it leads nowhere), as
    // createFolder(path) would find it; false when nothing has it or a folder on the way is
    // missing. Throws Failure when the system cannot look.
    virtual bool hasEntry(const std::string& path) = 0;
};

}  // namespace tarvoline
