#include "cli/ConsoleMessageBoxes.h"

#include <algorithm>
#include <string>

#include "engine/Messages.h"

namespace tarvoline {

MessageAnswer ConsoleMessageBoxes::show(const MessageRequest& request) {
    if (IsConfirmationMessage(request.text)) {
        return MessageAnswer::Ok;
    }
    std::string text = request.text;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    err_ << text << '\n' << std::flush;
    const ExitCode met =
        IsCreationFailedMessage(request.text) ? ExitCode::Failed : ExitCode::Skipped;
    exitCode_ = std::max(exitCode_, met);
    return MessageAnswer::Ok;
}

}  // namespace tarvoline
