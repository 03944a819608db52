#pragma once

#include "services/FolderIdentities.h"

namespace tarvoline {

// Device, inode and birth time from statx, never through a link in the last part; rmdir, which
// removes only an empty folder and never follows a link in the last part of the path.
class PosixFolderIdentities final : public FolderIdentities {
  public:
    std::optional<FolderIdentity> identify(const std::string& path) override;
    std::string absolute(const std::string& path) override;
    FolderRemoval remove(const std::string& path, const FolderIdentity& identity,
                         bool dryRun) override;
};

}  // namespace tarvoline
