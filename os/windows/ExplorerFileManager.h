#pragma once

#include <string>

#include "services/FileManager.h"

namespace tarvoline {

// Starts Explorer from the Windows folder (never one found beside the program or in the current
// folder) with the folder's full path as its one quoted argument, without a shell and without
// waiting for it. Its window opens at normal size without taking the focus.
class ExplorerFileManager final : public FileManager {
  public:
    // The Windows folder's explorer.exe.
    ExplorerFileManager();
    // Another program started the same way, given by its full path.
    explicit ExplorerFileManager(std::string program);

    void open(const std::string& folder) override;

    // One argument quoted so that the started program's command-line parser reads it back
    // whole: spaces stay inside, and backslashes before a quote are doubled.
    static std::wstring QuotedArgument(const std::wstring& argument);

  private:
    std::string program_;
};

}  // namespace tarvoline
