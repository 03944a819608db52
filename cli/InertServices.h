#pragma once

#include <string>

#include "services/FileManager.h"

namespace tarvoline {

// A run without a window opens no file manager.
class NoFileManager final : public FileManager {
  public:
    void open(const std::string&) override {}
};

}  // namespace tarvoline
