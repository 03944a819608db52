#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowModule.h"
#include "app/WindowStart.h"
#include "base/FolderPath.h"
#include "base/PathSeparator.h"
#include "os/linux/LinuxProcessFolders.h"

namespace tarvoline {

namespace {

// Beside the program first, as in a build folder or a portable copy, then where an install
// puts it. Both are found from the program's own place, never from a search path.
std::vector<std::string> ModuleCandidates() {
    const std::optional<std::string> folder = LinuxProcessFolders().programFolder();
    if (!folder) {
        return {};
    }
    const std::string base = *folder == RootFolder() ? "" : *folder;
    return {base + kPathSeparator + kWindowModuleFile, base + kPathSeparator +
                                                           TARVOLINE_WINDOW_FROM_PROGRAM_FOLDER +
                                                           kPathSeparator + kWindowModuleFile};
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

int CannotLoad(const std::string& reason) {
    std::fprintf(stderr, "tarvoline: the window part could not be loaded\n%s\n", reason.c_str());
    return 1;
}

}  // namespace

int StartWindow(int argc, char* argv[]) {
    const std::vector<std::string> candidates = ModuleCandidates();
    for (const std::string& candidate : candidates) {
        if (!Exists(candidate)) {
            continue;
        }
        // Lazy, as for a program linked to the toolkit: binding every function of the toolkit's
        // libraries at once cost more than the rest of the start's own work. The module is
        // linked with every symbol defined, so none is left to miss.
        void* module = ::dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (module == nullptr) {
            return CannotLoad(::dlerror());
        }
        const auto entry = reinterpret_cast<WindowEntry>(::dlsym(module, kWindowEntry));
        if (entry == nullptr) {
            return CannotLoad(::dlerror());
        }
        // Never unloaded: the process ends with the window.
        return entry(argc, argv);
    }
    std::string looked;
    for (const std::string& candidate : candidates) {
        looked += (looked.empty() ? "" : ", ") + candidate;
    }
    return CannotLoad(kWindowModuleFile + std::string(" is not there: ") + looked);
}

}  // namespace tarvoline
