#pragma once

#include "platform/DesktopFolder.h"
#include "platform/Drives.h"
#include "platform/FileSystem.h"
#include "platform/FolderLister.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessFolders.h"

namespace tarvoline {

// The outside world as the folder picker meets it.
struct PickerServices {
    FileSystem& fileSystem;
    FolderLister& folderLister;
    Drives& drives;
    const ProcessFolders& processFolders;
    MessageBoxes& messageBoxes;
    const DesktopFolder& desktopFolder;
};

}  // namespace tarvoline
