#include "cli/CreateRun.h"

#include <string>
#include <vector>

#include "base/PathSeparator.h"
#include "cli/ConsoleMessageBoxes.h"
#include "cli/InertServices.h"
#include "cli/ReportingFileSystem.h"
#include "engine/CreateCommand.h"
#include "ui/main/FrmMain.h"

namespace tarvoline {

namespace {

void ApplyOptions(const CreateOptions& options, FrmMain& form) {
    // The name mode first: switching it brings in that mode's saved rows and place, as in the
    // window.
    if (options.nameMode) {
        form.OptDateTime(*options.nameMode).setValue(true);
    }
    if (options.dateFormat) {
        form.cmbDateFormat.setListIndex(*options.dateFormat);
    }
    if (options.timeFormat) {
        form.cmbTimeFormat.setListIndex(*options.timeFormat);
    }
    if (options.days) {
        if (options.days->dateChoice != 0) {
            form.txtDate.setText(options.days->count);
        }
        form.cmbSetDate.setListIndex(options.days->dateChoice);
    }
    if (options.separator) {
        form.cmbKugiri.setListIndex(*options.separator);
    }
    if (options.separate) {
        form.chkKugiriYMD.setValue(options.separate->ymd ? 1 : 0);
        form.chkKugiriHMS.setValue(options.separate->hms ? 1 : 0);
        form.chkKugiriAutoNum.setValue(options.separate->num ? 1 : 0);
        // Last, because ticking the other two ticks it: the places asked for are all there are.
        form.chkKugiriDT.setValue(options.separate->dt ? 1 : 0);
    }
    if (options.numbers) {
        form.chkAutoNum.setValue(1);
        form.txtAutoNum(0).setText(options.numbers->start);
        form.txtAutoNum(1).setText(options.numbers->end);
    }
}

// The folder as the one path row to create in. The command trims a row's spaces and appends
// the separator; a folder named on the command line is meant exactly, so a leading space is
// kept behind "./" and a trailing one before the separator.
std::string AsBaseFolder(const std::string& folder) {
    if (folder.empty()) {
        return folder;
    }
    std::string base = folder.front() == ' ' ? std::string(".") + kPathSeparator + folder : folder;
    if (base.back() != kPathSeparator) {
        base += kPathSeparator;
    }
    return base;
}

void ShowOnlyFolder(FrmMain& form, const std::string& folder) {
    for (int row = 0; row < FrmMain::kRowCount; ++row) {
        form.cmbPath(row).setText(row == 0 ? AsBaseFolder(folder) : std::string());
        form.chkMakeDir(row).setValue(0);
    }
    form.optDir(0).setValue(true);
}

// After a failure the run ends; a script learns which folders were never tried.
void NameNotHandled(const std::vector<std::string>& folders, std::ostream& err) {
    for (const std::string& folder : folders) {
        err << "tarvoline: not handled after the failure: " << folder << '\n';
    }
}

}  // namespace

ExitCode RunCreate(const CreateOptions& options, const CreateRunServices& services,
                   std::ostream& out, std::ostream& err) {
    ReportingFileSystem fileSystem(services.fileSystem, out, options.dryRun);
    ConsoleMessageBoxes boxes(err);
    NoFileManager fileManager;
    BesideTheWindow singleInstance;
    NoProgramEnd programEnd;
    NoForeground foreground;
    NoFolders folders;
    NoDrives drives;
    NoProcessFolders processFolders;
    NoDialogs dialogs;
    const EngineServices engine{fileSystem, services.clock, boxes, fileManager,
                                services.desktopFolder};
    FrmMain form({engine,
                  singleInstance,
                  services.settings,
                  programEnd,
                  foreground,
                  {fileSystem, folders, drives, processFolders, boxes, services.desktopFolder},
                  dialogs});
    // Beside an open window the start is never refused, so its answer needs no look.
    form.Initialize();
    ApplyOptions(options, form);

    // The command alone, never the button: the button's finishing steps could save the
    // settings and end a program.
    if (options.folders.empty()) {
        NameNotHandled(RunCreateCommand(form, engine, {}), err);
        return boxes.exitCode();
    }
    for (auto folder = options.folders.begin(); folder != options.folders.end(); ++folder) {
        ShowOnlyFolder(form, *folder);
        RunCreateCommand(form, engine, {});
        if (boxes.exitCode() == ExitCode::Failed) {
            NameNotHandled({folder + 1, options.folders.end()}, err);
            break;
        }
    }
    return boxes.exitCode();
}

}  // namespace tarvoline
