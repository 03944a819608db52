#pragma once

#include "os/linux/FlockSingleInstance.h"
#include "os/linux/LinuxProcessFolders.h"
#include "os/linux/MountTableDrives.h"
#include "os/linux/PosixFileCalls.h"
#include "os/linux/PosixFileSystem.h"
#include "os/linux/PosixFolderLister.h"
#include "os/linux/PosixHomeFolder.h"
#include "os/linux/PosixTextFileStore.h"
#include "os/linux/SystemClock.h"
#include "os/linux/XdgDesktopFolder.h"
#include "os/linux/XdgOpenFileManager.h"
#include "os/linux/XdgSettingsLocation.h"
#include "services/WindowActivation.h"

namespace tarvoline {

// The real outside world on this system, as the program and its command line use it.
struct SystemServices {
    PosixFileSystem fileSystem;
    SystemClock clock;
    XdgOpenFileManager fileManager;
    XdgDesktopFolder desktopFolder = XdgDesktopFolder::fromEnvironment();
    PosixHomeFolder homeFolder;
    FlockSingleInstance singleInstance;
    PosixFileCalls fileCalls;
    PosixTextFileStore settingsStore{fileCalls};
    XdgSettingsLocation settingsLocation;
    PosixFolderLister folderLister;
    LinuxProcessFolders processFolders;
    MountTableDrives drives = MountTableDrives::fromEnvironment(processFolders);

    // The toolkit's own activation is the system's here.
    WindowActivation* windowActivation() { return nullptr; }
};

}  // namespace tarvoline
