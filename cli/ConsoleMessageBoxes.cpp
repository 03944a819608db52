#include "cli/ConsoleMessageBoxes.h"

#include <algorithm>

namespace tarvoline {

MessageAnswer ConsoleMessageBoxes::show(const MessageRequest& request) {
    if (request.kind == MessageKind::Confirmation) {
        return MessageAnswer::Ok;
    }
    // A label no folder name can hold is a wrong command line, as a wrong option is; a folder
    // that --open could not show is what the run was asked for and did not do.
    const bool failed = request.kind == MessageKind::CreationFailed ||
                        request.kind == MessageKind::InvalidLabel ||
                        request.kind == MessageKind::OpenFailed;
    report_.message(request, failed);
    exitCode_ = std::max(exitCode_, failed ? ExitCode::Failed : ExitCode::Skipped);
    return MessageAnswer::Ok;
}

}  // namespace tarvoline
