#pragma once

#include "platform/APIDec.h"
#include "platform/linux/FlockSingleInstance.h"
#include "platform/linux/LinuxProcessFolders.h"
#include "platform/linux/MountTableDrives.h"
#include "platform/linux/PosixFileCalls.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/PosixFolderLister.h"
#include "platform/linux/PosixTextFileStore.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/XdgDesktopFolder.h"
#include "platform/linux/XdgOpenFileManager.h"
#include "platform/linux/XdgSettingsLocation.h"

namespace tarvoline {

// The real outside world on this system, as the program and its command line use it.
struct SystemServices {
    PosixFileSystem fileSystem;
    SystemClock clock;
    XdgOpenFileManager fileManager;
    XdgDesktopFolder desktopFolder = XdgDesktopFolder::fromEnvironment();
    FlockSingleInstance singleInstance;
    PosixFileCalls fileCalls;
    PosixTextFileStore settingsStore{fileCalls};
    PrivateProfile profile{settingsStore};
    XdgSettingsLocation settingsLocation;
    PosixFolderLister folderLister;
    LinuxProcessFolders processFolders;
    MountTableDrives drives = MountTableDrives::fromEnvironment(processFolders);
};

}  // namespace tarvoline
