#pragma once

#include <string>
#include <vector>

#include "services/TextFileStore.h"

namespace tarvoline {

// Where the file managers that keep their actions per user look for them.
struct PerUserActionFiles {
    // Nautilus runs every executable file in this folder from its Scripts menu.
    std::string nautilusScripts;
    // Thunar's custom actions, one XML file the user also edits in Thunar.
    std::string thunarActions;

    // Below XDG_DATA_HOME and XDG_CONFIG_HOME, or their places in the home folder.
    static PerUserActionFiles fromEnvironment();
};

// Adds "create a dated folder here" to Nautilus and Thunar for this user, each running program
// (an absolute path), or removes it again. Gives a line for each file manager saying what was
// done (for Nautilus, one for each script removed), in the command line's language, as are its
// failures and the line each entry writes on standard error once program is gone.
//
// The entries are named in the user's language. Whichever language wrote them, they are this
// command's own: Thunar's by its unique id, a Nautilus script (whose file name is its name) by
// its first line under the name of any language. Adding replaces the entries of another
// language, and removing removes them all.
//
// Every file is read before anything is written, and a file that cannot be read (or is no
// regular file, or not one this command wrote where it expects its own) throws Failure with
// nothing changed: what cannot be read cannot be kept. Thunar's file keeps every other action
// exactly as it was; a symbolic link to either file stays a link, its final target edited. Once
// program is gone, each entry says so in a desktop notice instead of failing unseen.
//
// Removing deletes Thunar's file when exactly the skeleton this command writes is left, and the
// folders this command would make when they are left empty.
std::vector<std::string> AddPerUserActions(const PerUserActionFiles& files,
                                           const std::string& program, TextFileStore& store);
std::vector<std::string> RemovePerUserActions(const PerUserActionFiles& files,
                                              TextFileStore& store);

// The absolute path of the program running now, as the actions run it.
std::string RunningProgram();

// The Thunar action file with the action added (replacing an older copy of it) or taken out;
// text is the file as it is, empty when there is none. Throws Failure for a text that is not
// a Thunar action file.
std::string WithThunarAction(const std::string& text, const std::string& program);
std::string WithoutThunarAction(const std::string& text);

}  // namespace tarvoline
