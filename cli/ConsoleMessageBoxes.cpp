#include "cli/ConsoleMessageBoxes.h"

#include <algorithm>
#include <string>

namespace tarvoline {

MessageAnswer ConsoleMessageBoxes::show(const MessageRequest& request) {
    if (request.kind == MessageKind::Confirmation) {
        return MessageAnswer::Ok;
    }
    std::string text = request.text;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    err_ << text << '\n' << std::flush;
    // A label no folder name can hold is a wrong command line, as a wrong option is; a folder
    // that --open could not show is what the run was asked for and did not do.
    const bool failed = request.kind == MessageKind::CreationFailed ||
                        request.kind == MessageKind::InvalidLabel ||
                        request.kind == MessageKind::OpenFailed;
    const ExitCode met = failed ? ExitCode::Failed : ExitCode::Skipped;
    exitCode_ = std::max(exitCode_, met);
    return MessageAnswer::Ok;
}

}  // namespace tarvoline
