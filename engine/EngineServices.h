#pragma once

#include "platform/Clock.h"
#include "platform/DesktopFolder.h"
#include "platform/FileManager.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"

namespace tarvoline {

// The outside world as the Create command meets it.
struct EngineServices {
    FileSystem& fileSystem;
    const Clock& clock;
    MessageBoxes& messageBoxes;
    FileManager& fileManager;
    const DesktopFolder& desktopFolder;
};

}  // namespace tarvoline
