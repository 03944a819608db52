#pragma once

#include <string>

#include "services/FileManager.h"

namespace tarvoline {

// Starts xdg-open (or the program given) with the folder's absolute path as its only argument,
// without a shell and without waiting for it.
class XdgOpenFileManager final : public FileManager {
  public:
    explicit XdgOpenFileManager(std::string program = "xdg-open");
    void open(const std::string& folder) override;

  private:
    std::string program_;
};

}  // namespace tarvoline
