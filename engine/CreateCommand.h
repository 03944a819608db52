#pragma once

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/NameOptions.h"

namespace tarvoline {

enum class LocationChoice { Specified = 0, Desktop = 1 };

// A path row as the user left it.
struct PathRow {
    std::string text;
    // "Not this time": the row is passed over.
    bool skipped = false;
};

// One press of the execute button, in values.
struct CreateRequest {
    NameOptions name;
    LocationChoice location = LocationChoice::Specified;
    std::vector<PathRow> rows;
    // Open each single new folder in the file manager once every base folder is handled.
    bool openFolders = false;
};

enum class CreateEnd {
    // Every base folder was handled; the window goes on with its finishing steps.
    Finished,
    // The day count was missing: nothing was done, and the day-count field takes the focus.
    NoDayCount,
    // The label cannot go into a folder name: nothing was done, and the label takes the focus.
    InvalidLabel,
    // Creating failed; the run ended with its message, folders made before it stay.
    Failed,
};

struct CreateOutcome {
    CreateEnd end = CreateEnd::Finished;
    // The last base folder handled, as the messages named it; unchanged after NoDayCount and
    // InvalidLabel.
    std::string dirpath;
    // The single folders made, in the order they were made.
    std::vector<std::string> made;
    // After Failed: the usable rows after the one that failed, never handled, each as its base
    // folder ending with the separator, so that a caller without a window can name them.
    std::vector<std::string> notHandled;
};

// The Create command: checks the day count and the label, creates the folders on the desktop or
// under every usable path row, then opens each single new folder in the file manager when asked to.
// Any failure on the way ends the run with one message naming dirpath. dirpath is the base folder
// the previous run handled, kept as the window keeps it.
CreateOutcome RunCreateCommand(const CreateRequest& request, const EngineServices& services,
                               std::string dirpath = {});

// The Create command's last step: a file manager on each folder made, then one wait for all of
// them. False, after its message, when one could not be shown.
bool OpenMadeFolders(const std::vector<std::string>& made, const EngineServices& services);

}  // namespace tarvoline
