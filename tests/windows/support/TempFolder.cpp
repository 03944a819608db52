#include "support/TempFolder.h"

#include <windows.h>

#include <random>
#include <stdexcept>
#include <string>

namespace tarvoline::test {

// Windows has no mkdtemp: a random name is tried until CreateDirectoryW makes a new folder.
TempFolder::TempFolder() {
    std::random_device random;
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            parent / (L"tarvoline-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                      std::to_wstring(random()));
        if (::CreateDirectoryW(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::make(const std::string& relative) const {
    // A narrow path is not read as UTF-8 here; the program's texts are.
    const std::filesystem::path folder = path_ / std::u8string(relative.begin(), relative.end());
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace tarvoline::test
