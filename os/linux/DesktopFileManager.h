#pragma once

#include <string>

#include "services/FileManager.h"

namespace tarvoline {

// Shows a folder the way file managers ask to be asked: through the one that answers
// org.freedesktop.FileManager1 on the session bus, and where none does, through the fallback
// (xdg-open).
class DesktopFileManager final : public FileManager {
  public:
    explicit DesktopFileManager(FileManager& fallback) : fallback_(fallback) {}
    void open(const std::string& folder) override;
    // A folder shown over the bus is the file manager's from then on: only the fallback's
    // starts are waited for.
    std::optional<FailedOpening> confirmOpened() override { return fallback_.confirmOpened(); }

  private:
    FileManager& fallback_;
};

}  // namespace tarvoline
