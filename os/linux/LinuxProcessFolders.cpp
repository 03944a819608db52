#include "os/linux/LinuxProcessFolders.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "base/FolderPath.h"
#include "base/PathSeparator.h"
#include "os/linux/InstalledCopy.h"
#include "os/linux/PosixHomeFolder.h"

namespace tarvoline {

std::optional<std::string> LinuxProcessFolders::currentFolder() const {
    const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
    // Older C libraries hand a folder outside the root over as "(unreachable)/..." instead of
    // failing.
    if (!current || !IsAbsolute(current.get())) {
        return std::nullopt;
    }
    return NormalFolder(current.get());
}

std::optional<std::string> LinuxProcessFolders::programFolder() const {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (!IsAbsolute(target)) {
        return std::nullopt;
    }
    const std::string program = NormalFolder(target);
    const std::size_t last = program.rfind(kPathSeparator);
    return last == 0 ? RootFolder() : program.substr(0, last);
}

std::optional<std::string> LinuxProcessFolders::startFolder() const {
    std::optional<std::string> program = programFolder();
    if (program && IsInstalledCopy(*program)) {
        // Without a home the program's folder still shows a folder that exists.
        if (const std::optional<std::string> home = PosixHomeFolder().locate()) {
            return NormalFolder(*home);
        }
    }
    return program;
}

}  // namespace tarvoline
