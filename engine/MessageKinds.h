#pragma once

#include "services/MessageKind.h"

namespace tarvoline {

// The kinds of the Create command's messages (engine/Messages.h).
struct EngineMessage {
    // The question before a base folder is handled, for one folder or a numbered run.
    static constexpr MessageKind Confirmation{"engine", "confirm"};
    // A name to be created is taken.
    static constexpr MessageKind AlreadyThere{"engine", "alreadyThere"};
    // A path row names no folder.
    static constexpr MessageKind FolderMissing{"engine", "folderMissing"};
    // No path row can be used.
    static constexpr MessageKind NoFolderGiven{"engine", "noFolderGiven"};
    // The date choice needs a day count and the field is empty.
    static constexpr MessageKind NoDayCount{"engine", "noDayCount"};
    // The label holds what no folder name may hold, or makes the name too long.
    static constexpr MessageKind InvalidLabel{"engine", "invalidLabel"};
    // Creating failed; the run ends.
    static constexpr MessageKind CreationFailed{"engine", "creationFailed"};
    // A new folder could not be shown in the file manager.
    static constexpr MessageKind OpenFailed{"engine", "openFailed"};
};

}  // namespace tarvoline
