#pragma once

#include "services/Clock.h"
#include "services/DesktopFolder.h"
#include "services/FileManager.h"
#include "services/FileSystem.h"
#include "services/HomeFolder.h"
#include "services/MessageBoxes.h"

namespace tarvoline {

// The outside world as the Create command meets it.
struct EngineServices {
    FileSystem& fileSystem;
    const Clock& clock;
    MessageBoxes& messageBoxes;
    FileManager& fileManager;
    const DesktopFolder& desktopFolder;
    const HomeFolder& homeFolder;
};

}  // namespace tarvoline
