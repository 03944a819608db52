#pragma once

#include "services/FolderIdentities.h"

namespace tarvoline {

// The volume's serial number, the file index and the creation time, from a handle opened on the
// entry itself (FILE_FLAG_OPEN_REPARSE_POINT), never on what a link or junction names;
// RemoveDirectoryW, which removes only an empty folder and never what a link in the last part
// names.
class Win32FolderIdentities final : public FolderIdentities {
  public:
    std::optional<FolderIdentity> identify(const std::string& path) override;
    std::string absolute(const std::string& path) override;
    FolderRemoval remove(const std::string& path, const FolderIdentity& identity,
                         bool dryRun) override;
};

}  // namespace tarvoline
