#pragma once

#include "services/FileSystem.h"

namespace tarvoline {

class PosixFileSystem final : public FileSystem {
  public:
    bool isFolder(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    void checkCreatable(const std::string& path) override;
    bool hasEntry(const std::string& path) override;
};

}  // namespace tarvoline
