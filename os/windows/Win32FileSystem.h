#pragma once

#include "services/FileSystem.h"

namespace tarvoline {

// Folders through the wide Win32 calls, so that names outside the ANSI code page work.
class Win32FileSystem final : public FileSystem {
  public:
    bool isFolder(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    void checkCreatable(const std::string& path) override;
    bool hasEntry(const std::string& path) override;
};

}  // namespace tarvoline
