#include "os/linux/PosixFolderLister.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "base/Failure.h"
#include "base/NaturalOrder.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

bool IsFolderEntry(DIR* folder, const dirent& entry) {
    if (entry.d_type == DT_DIR) {
        return true;
    }
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return false;
    }
    struct stat status {};
    return ::fstatat(::dirfd(folder), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::vector<std::string> PosixFolderLister::subfolders(const std::string& folder) {
    const std::unique_ptr<DIR, CloseFolder> opened(::opendir(folder.c_str()));
    if (!opened) {
        throw Failure(folder, SystemReason(errno));
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(opened.get());
        if (entry == nullptr) {
            break;
        }
        if (entry->d_name[0] != '.' && IsFolderEntry(opened.get(), *entry)) {
            names.emplace_back(entry->d_name);
        }
    }
    if (errno != 0) {
        throw Failure(folder, SystemReason(errno));
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return names;
}

}  // namespace tarvoline
