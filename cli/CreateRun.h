#pragma once

#include "cli/CreateOptions.h"
#include "cli/ExitCode.h"
#include "services/Clock.h"
#include "services/DesktopFolder.h"
#include "services/FileManager.h"
#include "services/FileSystem.h"
#include "services/HomeFolder.h"
#include "services/TextOutput.h"
#include "settings/editIni.h"

namespace tarvoline {

// What one run on the command line takes from the outside world. The settings are read
// through settings exactly as the window's start reads them, and never written.
struct CreateRunServices {
    FileSystem& fileSystem;
    const Clock& clock;
    const DesktopFolder& desktopFolder;
    const HomeFolder& homeFolder;
    EditIni& settings;
    // Shows the folders made when the run asks for it.
    FileManager& fileManager;
};

// Takes the saved choices as the window's start shows them, puts the options over them, and
// runs the Create command: once for the saved places, or once for each folder given, as the one
// specified place. Every question is answered yes; folders made (or, on a dry run, that would
// be made) go to out, every other message to err. A failure ends the run; the folders after it
// are not handled. With --open, each single folder made is shown once every folder is handled.
ExitCode RunCreate(const CreateOptions& options, const CreateRunServices& services, TextOutput& out,
                   TextOutput& err);

}  // namespace tarvoline
