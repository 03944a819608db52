#include "os/windows/LogicalDrives.h"

#include <windows.h>

#include <cwctype>

#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

namespace tarvoline {

std::vector<Drive> LogicalDrives::list() {
    std::vector<Drive> drives;
    const DWORD present = ::GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if ((present & (1u << letter)) != 0) {
            const std::string root = std::string(1, static_cast<char>('A' + letter)) + ":\\";
            drives.push_back({root.substr(0, 2), root});
        }
    }
    return drives;
}

std::string LogicalDrives::enter(const Drive& drive) {
    // Asking for the volume is what finds a drive without a medium, without Windows' own box.
    const UINT previous = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    const BOOL ready = ::GetVolumeInformationW(ToWide(drive.root).c_str(), nullptr, 0, nullptr,
                                               nullptr, nullptr, nullptr, 0);
    const DWORD error = ::GetLastError();
    ::SetErrorMode(previous);
    if (!ready) {
        throw Failure(SystemMessage(error));
    }
    const std::optional<std::string> current = process_.currentFolder();
    if (current && current->size() >= 2 && drive.root.size() >= 2 &&
        std::towupper(static_cast<wint_t>((*current)[0])) ==
            std::towupper(static_cast<wint_t>(drive.root[0])) &&
        (*current)[1] == ':') {
        return *current;
    }
    return drive.root;
}

}  // namespace tarvoline
