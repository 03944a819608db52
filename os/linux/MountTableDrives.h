#pragma once

#include <string>
#include <vector>

#include "services/Drives.h"
#include "services/ProcessFolders.h"

namespace tarvoline {

// The mounted file systems a user would pick, read from the kernel's mount table each time: the
// root, the file system that holds the home folder, and the media under /media, /run/media and
// /mnt. Pseudo file systems there (tmpfs, autofs, ...) are left out.
class MountTableDrives final : public Drives {
  public:
    struct Mount {
        std::string device;
        std::string folder;
        std::string type;

        bool operator==(const Mount&) const = default;
    };

    // The home folder from HOME.
    static MountTableDrives fromEnvironment(const ProcessFolders& process);
    // An empty or relative home means there is none.
    MountTableDrives(const ProcessFolders& process, std::string home,
                     std::string table = "/proc/self/mounts");

    // The root always comes first, even when the table cannot be read; the others follow in
    // the natural order of their folders.
    std::vector<Drive> list() override;
    // A drive that is no longer mounted fails with the description of ENODEV.
    std::string enter(const Drive& drive) override;

    // The entries of a mount table text (the fstab format, with octal escapes such as "\040").
    static std::vector<Mount> parse(const std::string& text);
    static std::vector<Drive> select(const std::vector<Mount>& mounts, const std::string& home);

  private:
    const ProcessFolders& process_;
    std::string home_;
    std::string table_;
};

}  // namespace tarvoline
