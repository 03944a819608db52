#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvoline {

// What tells one folder from another: the device and the inode, or on Windows the volume's serial
// number and the file index, and the moment the folder was made. A folder removed and made again
// under the same name is another folder, even where the file system gives it the number the
// removed one had, as ext4 does at once.
struct FolderIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    // The birth time in the file system's own units (nanoseconds, or on Windows 100 ns since
    // 1601); 0 where the file system keeps none.
    std::uint64_t birth = 0;

    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// Why a folder made earlier was, or would be, left in place by an undo.
enum class FolderRemoval {
    Removed,
    // Something has been put inside it.
    NotEmpty,
    // Nothing of that name is there any more.
    Gone,
    // Another folder has the name now.
    Replaced,
    // A link or a file has the name now.
    NotAFolder,
};

// The folders a run made, as the system knows them. Nothing here ever follows a link in a
// path's last part.
class FolderIdentities {
  public:
    virtual ~FolderIdentities() = default;

    // The identity of the folder at path; nothing when path names no folder (nothing at all, a
    // link, a file). Any other trouble throws Failure.
    virtual std::optional<FolderIdentity> identify(const std::string& path) = 0;
    // path as it names the same entry from any current folder.
    virtual std::string absolute(const std::string& path) = 0;
    // Removes the folder at path when it is still the folder identity names and empty; with
    // dryRun only says whether it would. Trouble other than the reasons to leave it (a folder
    // it may not remove from) throws Failure.
    virtual FolderRemoval remove(const std::string& path, const FolderIdentity& identity,
                                 bool dryRun) = 0;
};

}  // namespace tarvoline
