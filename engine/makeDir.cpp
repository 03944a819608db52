#include "engine/makeDir.h"

#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/getPath.h"

namespace tarvoline {

namespace {

bool Confirmed(MessageBoxes& boxes, const MessageRequest& request) {
    return boxes.show(request) == MessageAnswer::Ok;
}

void MakeNumberedRun(const std::string& path, const NameOptions& options,
                     const EngineServices& services) {
    const NumberSpan span = ReadNumberRange(*options.numbers);
    const std::string sep = NumberSeparator(options);
    for (int n = span.first; n <= span.last; ++n) {
        const std::string candidate = path + sep + FormatSequenceNumber(n);
        // Asking for the folder, rather than looking first, leaves no gap for another process.
        if (!services.fileSystem.createFolder(candidate) &&
            !Confirmed(services.messageBoxes, NumberAlreadyThereMessage(candidate))) {
            return;
        }
    }
}

}  // namespace

std::optional<std::string> MakeFolder(const std::string& basePath, const NameOptions& options,
                                      const EngineServices& services) {
    const std::string path = basePath + GetFolderName(options, services.clock);
    const bool numbered = options.numbers.has_value();
    if (!Confirmed(services.messageBoxes, numbered ? NumberedConfirmationMessage(path)
                                                   : SingleConfirmationMessage(path))) {
        return std::nullopt;
    }
    if (numbered) {
        MakeNumberedRun(path, options, services);
        return std::nullopt;
    }
    if (!services.fileSystem.createFolder(path)) {
        services.messageBoxes.show(AlreadyThereMessage(path));
        return std::nullopt;
    }
    return path;
}

}  // namespace tarvoline
