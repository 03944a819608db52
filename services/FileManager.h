#pragma once

#include <optional>
#include <string>

namespace tarvoline {

// A folder whose file manager started and then ended with a failure.
struct FailedOpening {
    std::string folder;
    // Why, in the words of the file manager's end: its exit status.
    std::string reason;
};

class FileManager {
  public:
    virtual ~FileManager() = default;
    // Starts the desktop's file manager on folder without waiting for it. The folder is handed
    // over as one argument, never through a shell; a failure to start throws Failure.
    virtual void open(const std::string& folder) = 0;
    // Once after the last open of a run: waits a short while, once for all the file managers
    // started since the previous call, and gives the first folder whose file manager ended
    // with a failure in that time. One still running by then counts as opened. A file manager
    // whose start is all there is to know of it has nothing to wait for.
    virtual std::optional<FailedOpening> confirmOpened() { return std::nullopt; }
};

}  // namespace tarvoline
