#pragma once

#include <filesystem>
#include <string>

#include "base/PathSeparator.h"

namespace tarvoline::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder final {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder's path followed by the separator, as a base folder is handed over.
    std::string base() const { return path_.string() + kPathSeparator; }
    std::filesystem::path make(const std::string& relative) const;

  private:
    std::filesystem::path path_;
};

}  // namespace tarvoline::test
