#pragma once

#include "platform/APIDec.h"
#include "platform/windows/ExplorerFileManager.h"
#include "platform/windows/LogicalDrives.h"
#include "platform/windows/MutexSingleInstance.h"
#include "platform/windows/ShellDesktopFolder.h"
#include "platform/windows/Win32Clock.h"
#include "platform/windows/Win32FileCalls.h"
#include "platform/windows/Win32FileSystem.h"
#include "platform/windows/Win32FolderLister.h"
#include "platform/windows/Win32ProcessFolders.h"
#include "platform/windows/Win32SettingsLocation.h"
#include "platform/windows/Win32TextFileStore.h"

namespace tarvoline {

// The real outside world on Windows, as the program and its command line use it.
struct SystemServices {
    Win32FileSystem fileSystem;
    Win32Clock clock;
    ExplorerFileManager fileManager;
    ShellDesktopFolder desktopFolder;
    MutexSingleInstance singleInstance;
    Win32FileCalls fileCalls;
    Win32TextFileStore settingsStore{fileCalls};
    PrivateProfile profile{settingsStore};
    Win32SettingsLocation settingsLocation;
    Win32FolderLister folderLister;
    Win32ProcessFolders processFolders;
    LogicalDrives drives{processFolders};
};

}  // namespace tarvoline
