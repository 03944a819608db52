#pragma once

#include "app/RunRecord.h"
#include "os/SystemServices.h"
#include "settings/editIni.h"
#include "ui/main/FrmMain.h"

namespace tarvoline {

// What the main window's model takes from the system is the same for every toolkit; each toolkit
// gives its own message boxes, end, foreground and dialogs.
inline FrmMain::Services MainWindowServices(SystemServices& system, MessageBoxes& messageBoxes,
                                            ProgramEnd& programEnd, Foreground& foreground,
                                            ModalDialogs& dialogs, EditIni& settings,
                                            RunRecord& runRecord) {
    return {{runRecord.fileSystem(), system.clock, messageBoxes, system.fileManager,
             system.desktopFolder, system.homeFolder},
            system.singleInstance,
            settings,
            programEnd,
            foreground,
            {system.fileSystem, system.folderLister, system.drives, system.processFolders,
             messageBoxes, system.desktopFolder, system.homeFolder},
            dialogs,
            // A journal that cannot be written loses only the undo; the folders were made.
            [&runRecord] { static_cast<void>(runRecord.endRun()); }};
}

}  // namespace tarvoline
