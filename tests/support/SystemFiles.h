#pragma once

// The file system and file store of the platform the tests run on, and their file calls with the
// fault-injecting wrapper, for fixtures and tests that hold on every platform.
#ifdef _WIN32
#include "os/windows/Win32FileSystem.h"
#include "os/windows/Win32FolderIdentities.h"
#include "os/windows/Win32FolderLister.h"
#include "os/windows/Win32JournalGuard.h"
#include "os/windows/Win32TextFileStore.h"
#include "windows/support/FailingWin32FileCalls.h"
#else
#include "os/linux/FlockJournalGuard.h"
#include "os/linux/PosixFileSystem.h"
#include "os/linux/PosixFolderIdentities.h"
#include "os/linux/PosixFolderLister.h"
#include "os/linux/PosixTextFileStore.h"
#include "support/FailingFileCalls.h"
#endif

namespace tarvoline::test {

#ifdef _WIN32
using SystemFileSystem = Win32FileSystem;
using SystemFolderLister = Win32FolderLister;
using SystemTextFileStore = Win32TextFileStore;
using SystemFolderIdentities = Win32FolderIdentities;
using SystemJournalGuard = Win32JournalGuard;
using SystemFileCalls = Win32FileCalls;
using FailingSystemFileCalls = FailingWin32FileCalls;
// A folder at the top of a file system, ending in its separator.
inline constexpr const char* kRootFolder = "C:\\";
#else
using SystemFileSystem = PosixFileSystem;
using SystemFolderLister = PosixFolderLister;
using SystemTextFileStore = PosixTextFileStore;
using SystemFolderIdentities = PosixFolderIdentities;
using SystemJournalGuard = FlockJournalGuard;
using SystemFileCalls = PosixFileCalls;
using FailingSystemFileCalls = FailingFileCalls;
inline constexpr const char* kRootFolder = "/";
#endif

}  // namespace tarvoline::test
