#pragma once

#include <string>

namespace tarvoline {

class FileManager {
  public:
    virtual ~FileManager() = default;
    // Starts the desktop's file manager on folder without waiting for it. The folder is handed
    // over as one argument, never through a shell; a failure to start throws Failure.
    virtual void open(const std::string& folder) = 0;
};

}  // namespace tarvoline
