#pragma once

#include "services/MessageKind.h"

namespace tarvoline {

// The kinds of the folder picker's messages.
struct PickerMessage {
    // The folder asked for does not exist.
    static constexpr MessageKind FolderMissing{"ui/picker", "folderMissing"};
    // An address that cannot be gone to.
    static constexpr MessageKind InvalidAddress{"ui/picker", "invalidAddress"};
    // A drive that cannot be entered now; its text is the system's reason.
    static constexpr MessageKind DriveUnavailable{"ui/picker", "driveUnavailable"};
};

}  // namespace tarvoline
