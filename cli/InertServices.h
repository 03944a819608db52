#pragma once

#include <string>

#include <optional>
#include <vector>

#include "services/Drives.h"
#include "services/FileManager.h"
#include "services/FolderLister.h"
#include "services/ProcessFolders.h"
#include "services/ProgramEnd.h"
#include "services/SingleInstance.h"
#include "ui/form/Foreground.h"
#include "ui/form/ModalDialogs.h"

namespace tarvoline {

// The window's services as a run without a window needs them: it runs beside an open window,
// opens no file manager and no dialog, has no window to raise and ends by returning its exit
// code.

class BesideTheWindow final : public SingleInstance {
  public:
    bool claim() override { return true; }
};

class NoFileManager final : public FileManager {
  public:
    void open(const std::string&) override {}
};

class NoForeground final : public Foreground {
  public:
    void bringToFront(Form&) override {}
};

class NoProgramEnd final : public ProgramEnd {
  public:
    void endNow() override {}
};

// No browse button is ever pressed without a window, so the picker's world stays empty.
class NoDialogs final : public ModalDialogs {
  public:
    void showModal(Form&) override {}
};

class NoFolders final : public FolderLister {
  public:
    std::vector<std::string> subfolders(const std::string&) override { return {}; }
};

class NoDrives final : public Drives {
  public:
    std::vector<Drive> list() override { return {}; }
    std::string enter(const Drive& drive) override { return drive.root; }
};

class NoProcessFolders final : public ProcessFolders {
  public:
    std::optional<std::string> currentFolder() const override { return std::nullopt; }
    std::optional<std::string> programFolder() const override { return std::nullopt; }
    std::optional<std::string> startFolder() const override { return std::nullopt; }
};

}  // namespace tarvoline
