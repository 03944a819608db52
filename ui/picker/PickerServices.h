#pragma once

#include "services/DesktopFolder.h"
#include "services/Drives.h"
#include "services/FileSystem.h"
#include "services/FolderLister.h"
#include "services/HomeFolder.h"
#include "services/MessageBoxes.h"
#include "services/ProcessFolders.h"

namespace tarvoline {

// The outside world as the folder picker meets it.
struct PickerServices {
    FileSystem& fileSystem;
    FolderLister& folderLister;
    Drives& drives;
    const ProcessFolders& processFolders;
    MessageBoxes& messageBoxes;
    const DesktopFolder& desktopFolder;
    const HomeFolder& homeFolder;
};

}  // namespace tarvoline
