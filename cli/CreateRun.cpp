#include "cli/CreateRun.h"

#include <array>
#include <string>
#include <vector>

#include "base/PathSeparator.h"
#include "cli/ConsoleMessageBoxes.h"
#include "cli/InertServices.h"
#include "cli/ReportingFileSystem.h"
#include "engine/CreateCommand.h"
#include "settings/ModeMemory.h"

namespace tarvoline {

namespace {

// The two location buttons as the window's option pair leaves them: selecting one clears the
// other, clearing one leaves the other as it was.
class LocationButtons {
  public:
    // A mode's remembered choice, where one is stored, over what the buttons show.
    void apply(const HistoryTables& history, int mode) {
        const auto location = RememberedLocation(history, mode);
        for (int option = 0; option < 2; ++option) {
            if (const auto selected = location[static_cast<std::size_t>(option)]) {
                set(option, *selected);
            }
        }
    }
    LocationChoice choice() const {
        return !selected_[0] && selected_[1] ? LocationChoice::Desktop : LocationChoice::Specified;
    }

  private:
    void set(int option, bool value) {
        selected_[static_cast<std::size_t>(option)] = value;
        if (value) {
            selected_[static_cast<std::size_t>(1 - option)] = false;
        }
    }

    std::array<bool, 2> selected_{true, false};
};

// What the window shows once it has started on the saved settings and the options have been
// put over them, as the execute button would take it.
CreateRequest SavedRequest(const StoredSettings& stored, const CreateOptions& options) {
    CreateRequest request;
    NameOptions& name = request.name;
    name = StoredNameOptions(stored);
    LocationButtons location;
    location.apply(stored.history, static_cast<int>(name.mode));
    // Switching the name mode brings in that mode's saved rows and place, as in the window.
    if (options.nameMode && *options.nameMode != name.mode) {
        name.mode = *options.nameMode;
        location.apply(stored.history, static_cast<int>(name.mode));
    }
    request.location = location.choice();
    for (const std::string& row : RememberedRows(stored.history, static_cast<int>(name.mode))) {
        request.rows.push_back({row, false});
    }
    if (options.dateFormat) {
        name.dateLayout = *options.dateFormat;
    }
    if (options.timeFormat) {
        name.timeLayout = *options.timeFormat;
    }
    if (options.days) {
        if (options.days->dateChoice != DateChoice::Today) {
            name.dayCount = options.days->count;
        }
        name.dateChoice = options.days->dateChoice;
    }
    if (options.separator) {
        name.separator = *options.separator;
    }
    if (options.separate) {
        name.separate = *options.separate;
    }
    if (options.numbers) {
        name.numbers = *options.numbers;
        name.numbers->afterHighest = options.next;
    }
    if (options.label) {
        name.label = *options.label;
    } else if (options.labelFromSettings) {
        name.label = stored.recentLabels[static_cast<std::size_t>(name.mode)].front();
    }
    return request;
}

// The folder as the one path row to create in. The command trims a row's spaces and appends
// the separator; a folder named on the command line is meant exactly, so a leading space is
// kept behind "./" and a trailing one before the separator.
std::string AsBaseFolder(const std::string& folder) {
    if (folder.empty()) {
        return folder;
    }
    return WithTrailingSeparator(folder.front() == ' ' ? std::string(".") + kPathSeparator + folder
                                                       : folder);
}

// After a failure the run ends; a script learns which folders were never tried.
void NameNotHandled(const std::vector<std::string>& folders, RunReport& report) {
    for (const std::string& folder : folders) {
        report.notHandled(folder);
    }
}

}  // namespace

ExitCode RunCreate(const CreateOptions& options, const CreateRunServices& services, TextOutput& out,
                   TextOutput& err) {
    RunReport report(out, err, options.report);
    ReportingFileSystem fileSystem(services.fileSystem, report, options.dryRun);
    ConsoleMessageBoxes boxes(report);
    NoFileManager fileManager;
    const EngineServices engine{fileSystem,  services.clock,         boxes,
                                fileManager, services.desktopFolder, services.homeFolder};
    CreateRequest request =
        SavedRequest(services.settings.LoadSettings(EditIni::kIniFileName), options);
    // The folders are shown once all are made, as the window shows them after its last row.
    request.openFolders = false;
    std::vector<std::string> made;
    bool failed = false;
    const auto run = [&] {
        CreateOutcome outcome = RunCreateCommand(request, engine);
        made.insert(made.end(), outcome.made.begin(), outcome.made.end());
        failed = outcome.end == CreateEnd::Failed;
        return outcome;
    };

    if (options.folders.empty()) {
        NameNotHandled(run().notHandled, report);
    } else {
        request.location = LocationChoice::Specified;
        for (auto folder = options.folders.begin(); folder != options.folders.end(); ++folder) {
            request.rows = {PathRow{AsBaseFolder(*folder)}};
            const CreateEnd end = run().end;
            if (end == CreateEnd::Failed) {
                NameNotHandled({folder + 1, options.folders.end()}, report);
                break;
            }
            // The label is the same for every folder: said once, it ends the run.
            if (end == CreateEnd::InvalidLabel) {
                break;
            }
        }
    }
    if (options.open && !options.dryRun && !failed) {
        const EngineServices showing{
            fileSystem,           services.clock,         boxes,
            services.fileManager, services.desktopFolder, services.homeFolder};
        OpenMadeFolders(made, showing);
    }
    return boxes.exitCode();
}

}  // namespace tarvoline
