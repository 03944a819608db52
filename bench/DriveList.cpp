// The drive list as the folder picker reads it when it opens, from the kernel's own mount table:
//
//   drive_list
//
// prints the folder of each drive offered, one a line. Exits 0, or 2 on a failure.

#include <cstdio>
#include <exception>

#include "os/linux/LinuxProcessFolders.h"
#include "os/linux/MountTableDrives.h"

int main() {
    try {
        const tarvoline::LinuxProcessFolders process;
        tarvoline::MountTableDrives drives = tarvoline::MountTableDrives::fromEnvironment(process);
        for (const tarvoline::Drive& drive : drives.list()) {
            std::printf("%s\n", drive.root.c_str());
        }
        return 0;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "drive_list: %s\n", problem.what());
        return 2;
    }
}
