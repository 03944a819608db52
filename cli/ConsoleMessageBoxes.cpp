#include "cli/ConsoleMessageBoxes.h"

#include <algorithm>

#include "engine/MessageKinds.h"

namespace tarvoline {

MessageAnswer ConsoleMessageBoxes::show(const MessageRequest& request) {
    if (request.kind == EngineMessage::Confirmation) {
        return MessageAnswer::Ok;
    }
    // A label no folder name can hold is a wrong command line, as a wrong option is; a folder
    // that --open could not show is what the run was asked for and did not do.
    const bool failed = request.kind == EngineMessage::CreationFailed ||
                        request.kind == EngineMessage::InvalidLabel ||
                        request.kind == EngineMessage::OpenFailed;
    report_.message(request, failed);
    exitCode_ = std::max(exitCode_, failed ? ExitCode::Failed : ExitCode::Skipped);
    return MessageAnswer::Ok;
}

}  // namespace tarvoline
