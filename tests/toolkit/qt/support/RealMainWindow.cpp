#include "support/RealMainWindow.h"

#include <stdexcept>

namespace tarvoline::test {

RealMainWindow::RealMainWindow(const QString& programFolder)
    : location(programFolder.toStdString()) {
    form = std::make_unique<FrmMain>(
        FrmMain::Services{{runRecord.fileSystem(), clock, boxes, fileManager, system.desktopFolder,
                           system.homeFolder},
                          onlyInstance,
                          settings,
                          programEnd,
                          foreground,
                          {system.fileSystem, system.folderLister, system.drives,
                           system.processFolders, boxes, system.desktopFolder, system.homeFolder},
                          dialogs,
                          [this] { static_cast<void>(runRecord.endRun()); }});
    if (!form->Initialize()) {
        throw std::logic_error("the start was refused");
    }
    window = std::make_unique<FormWindow>(*form);
    foreground.setWindow(*window);
    dialogs.setOwner(*window);
    window->show();
    window->activateWindow();
}

}  // namespace tarvoline::test
