#include "support/RealMainWindow.h"

#include <stdexcept>

namespace tarvoline::test {

namespace {

// Each run is the only instance: the lock of the real program is not wanted here.
class OnlyInstance final : public SingleInstance {
  public:
    bool claim() override { return true; }
};

OnlyInstance onlyInstance;

}  // namespace

RealMainWindow::RealMainWindow(const QString& programFolder)
    : location(programFolder.toStdString()) {
    form = std::make_unique<FrmMain>(
        FrmMain::Services{{system.fileSystem, clock, boxes, fileManager, system.desktopFolder},
                          onlyInstance,
                          settings,
                          programEnd,
                          foreground,
                          {system.fileSystem, system.folderLister, system.drives,
                           system.processFolders, boxes, system.desktopFolder},
                          dialogs});
    if (!form->Initialize()) {
        throw std::logic_error("the start was refused");
    }
    window = std::make_unique<FormWindow>(*form);
    foreground.setWindow(*window);
    dialogs.setOwner(*window);
    window->show();
    window->activateWindow();
}

QWidget& RealMainWindow::widget(const char* objectName) const {
    auto* found = window->findChild<QWidget*>(QString::fromLatin1(objectName));
    if (found == nullptr) {
        throw std::logic_error(std::string("no widget ") + objectName);
    }
    return *found;
}

}  // namespace tarvoline::test
