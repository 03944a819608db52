#pragma once

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "os/linux/BusNotices.h"
#include "os/linux/ComeForwardSocket.h"
#include "os/linux/DesktopFileManager.h"
#include "os/linux/FlockJournalGuard.h"
#include "os/linux/FlockSingleInstance.h"
#include "os/linux/LinuxProcessFolders.h"
#include "os/linux/MountTableDrives.h"
#include "os/linux/PerUserActions.h"
#include "os/linux/PosixFileCalls.h"
#include "os/linux/PosixFileSystem.h"
#include "os/linux/PosixFolderIdentities.h"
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
    XdgOpenFileManager xdgOpen;
    DesktopFileManager fileManager{xdgOpen};
    BusNotices notices;
    XdgDesktopFolder desktopFolder = XdgDesktopFolder::fromEnvironment();
    PosixHomeFolder homeFolder;
    FlockSingleInstance singleInstance;
    PosixFileCalls fileCalls;
    PosixTextFileStore settingsStore{fileCalls};
    XdgSettingsLocation settingsLocation;
    PosixFolderLister folderLister;
    LinuxProcessFolders processFolders;
    MountTableDrives drives = MountTableDrives::fromEnvironment(processFolders);
    PosixFolderIdentities folderIdentities;
    FlockJournalGuard journalGuard;

    // A run that has no terminal to write to (started from a file manager) tells its outcome
    // in a desktop notice as well.
    DesktopNotices* noticesForARunWithoutTerminal() {
        return ::isatty(STDIN_FILENO) || ::isatty(STDERR_FILENO) ? nullptr : &notices;
    }

    // "Create a dated folder here" for the file managers that keep actions per user, running
    // this very program.
    std::vector<std::string> setUpFileManagers(bool remove) {
        const PerUserActionFiles files = PerUserActionFiles::fromEnvironment();
        return remove ? RemovePerUserActions(files, settingsStore)
                      : AddPerUserActions(files, RunningProgram(), settingsStore);
    }

    // What the desktop gave this start to take the focus with: Wayland's activation token, else
    // the X11 startup id. Read before the toolkit starts, which takes both out of the
    // environment.
    static std::string activationToken() {
        const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
        if (token == nullptr) {
            token = std::getenv("DESKTOP_STARTUP_ID");
        }
        return token != nullptr ? token : "";
    }

    // After the window's claim was refused: the running copy is asked to bring its window to the
    // front, handed this start's activation token.
    void askRunningCopyToComeForward(const std::string& activationToken) {
        ComeForwardSocket::ask(singleInstance.lockFolder(), activationToken);
    }

    // After the window's claim succeeded: the requests of later starts, beside the lock.
    std::unique_ptr<ComeForwardRequests> comeForwardRequests() {
        return std::make_unique<ComeForwardSocket>(singleInstance.lockFolder());
    }

    // The toolkit's own activation is the system's here.
    WindowActivation* windowActivation() { return nullptr; }
};

}  // namespace tarvoline
