#pragma once

#include <string>
#include <vector>

#include "base/Failure.h"
#include "os/windows/ExplorerFileManager.h"
#include "os/windows/LogicalDrives.h"
#include "os/windows/MessageBoxNotices.h"
#include "os/windows/MutexSingleInstance.h"
#include "os/windows/ShellDesktopFolder.h"
#include "os/windows/ShellHomeFolder.h"
#include "os/windows/StandardOutput.h"
#include "os/windows/User32WindowActivation.h"
#include "os/windows/Win32Clock.h"
#include "os/windows/Win32FileCalls.h"
#include "os/windows/Win32FileSystem.h"
#include "os/windows/Win32FolderIdentities.h"
#include "os/windows/Win32FolderLister.h"
#include "os/windows/Win32JournalGuard.h"
#include "os/windows/Win32ProcessFolders.h"
#include "os/windows/Win32SettingsLocation.h"
#include "os/windows/Win32TextFileStore.h"
#include "services/DesktopNotices.h"
#include "services/OwnFailure.h"

namespace tarvoline {

// The real outside world on Windows, as the program and its command line use it.
struct SystemServices {
    Win32FileSystem fileSystem;
    Win32Clock clock;
    ExplorerFileManager fileManager;
    ShellDesktopFolder desktopFolder;
    ShellHomeFolder homeFolder;
    MutexSingleInstance singleInstance;
    Win32FileCalls fileCalls;
    Win32TextFileStore settingsStore{fileCalls};
    Win32SettingsLocation settingsLocation;
    Win32FolderLister folderLister;
    Win32ProcessFolders processFolders;
    Win32FolderIdentities folderIdentities;
    Win32JournalGuard journalGuard;
    LogicalDrives drives{processFolders};
    User32WindowActivation activation;
    MessageBoxNotices notices;

    WindowActivation* windowActivation() { return &activation; }

    // A run with a console or a file to write to tells its outcome there; one that Explorer
    // started has nobody to print to.
    DesktopNotices* noticesForARunWithoutTerminal() {
        return NobodyReadsOutput() ? &notices : nullptr;
    }

    // Never asked for: the command line of Windows has no such command, since the installer
    // gives Explorer its entries.
    std::vector<std::string> setUpFileManagers(bool) {
        throw OwnReason("engine", "reason.setupIsForLinux");
    }
};

}  // namespace tarvoline
