#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/Drives.h"
#include "services/FolderLister.h"
#include "services/ProcessFolders.h"
#include "ui/form/ModalDialogs.h"

namespace tarvoline::test {

// A portable copy unless told where its dialogs start.
class FixedProcessFolders final : public ProcessFolders {
  public:
    FixedProcessFolders(std::optional<std::string> current, std::optional<std::string> program)
        : current_(std::move(current)), program_(std::move(program)), start_(program_) {}
    FixedProcessFolders(std::optional<std::string> current, std::optional<std::string> program,
                        std::optional<std::string> start)
        : current_(std::move(current)), program_(std::move(program)), start_(std::move(start)) {}
    std::optional<std::string> currentFolder() const override { return current_; }
    std::optional<std::string> programFolder() const override { return program_; }
    std::optional<std::string> startFolder() const override { return start_; }

  private:
    std::optional<std::string> current_;
    std::optional<std::string> program_;
    std::optional<std::string> start_;
};

// The real lister, made to fail on cue for every folder under a poisoned prefix. Keeps every
// folder it was asked for, in order.
class FailingFolderLister final : public FolderLister {
  public:
    explicit FailingFolderLister(FolderLister& real) : real_(real) {}
    std::vector<std::string> subfolders(const std::string& folder) override;

    std::string poisonedPrefix;
    std::vector<std::string> asked;

  private:
    FolderLister& real_;
};

// A fixed set of drives, each entered at its root; whether a root can be read is left to the
// real file system.
class FixedDrives final : public Drives {
  public:
    explicit FixedDrives(std::vector<Drive> drives) : drives_(std::move(drives)) {}
    std::vector<Drive> list() override { return drives_; }
    std::string enter(const Drive& drive) override { return drive.root; }

  private:
    std::vector<Drive> drives_;
};

// Shows a dialog by running a scripted session on it: what the user does while it is open.
// Records whether the dialog asked to close.
class ScriptedDialogs final : public ModalDialogs {
  public:
    void showModal(Form& dialog) override;

    std::function<void(Form&)> session;
    int shown = 0;
    bool closed = false;
};

}  // namespace tarvoline::test
