#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/FileManager.h"

namespace tarvoline {

// Starts xdg-open (or the program given) with the folder's absolute path as its only argument,
// without a shell and without waiting for it; confirmOpened then gives each of them a moment to
// fail, as xdg-open does at once when no file manager is installed.
class XdgOpenFileManager final : public FileManager {
  public:
    // How long the file managers of one run have, all together, to end with a failure.
    static constexpr std::chrono::milliseconds kFailureWait{1000};

    explicit XdgOpenFileManager(std::string program = "xdg-open");
    ~XdgOpenFileManager() override;
    XdgOpenFileManager(const XdgOpenFileManager&) = delete;
    XdgOpenFileManager& operator=(const XdgOpenFileManager&) = delete;

    void open(const std::string& folder) override;
    std::optional<FailedOpening> confirmOpened() override;

  private:
    struct Started {
        pid_t process;
        std::string folder;
    };
    std::string program_;
    std::vector<Started> started_;
};

}  // namespace tarvoline
