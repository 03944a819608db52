#include "os/linux/InstalledCopy.h"

#include <sys/stat.h>

namespace tarvoline {

std::string InstalledEntry(const std::string& programFolder) {
    // The build computes the entry's place from the install's own folders (bin, share).
    return programFolder + "/" + TARVOLINE_ENTRY_FROM_PROGRAM_FOLDER;
}

bool IsInstalledCopy(const std::string& programFolder) {
    if (programFolder == "/usr" || programFolder.starts_with("/usr/")) {
        return true;
    }
    struct stat status {};
    return ::stat(InstalledEntry(programFolder).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace tarvoline
