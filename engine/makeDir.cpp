#include "engine/makeDir.h"

#include <algorithm>

#include "base/Failure.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/getPath.h"
#include "services/Catalogue.h"

namespace tarvoline {

namespace {

bool Confirmed(MessageBoxes& boxes, const MessageRequest& request) {
    return boxes.show(request) == MessageAnswer::Ok;
}

constexpr int kHighestNumber = 999;

// The span moved past the highest number present: an entry named exactly the name, the
// separator and three digits. A run that would pass 999 fails before it makes anything.
NumberSpan AfterHighestPresent(const std::string& numbered, NumberSpan span,
                               FileSystem& fileSystem) {
    int highest = -1;
    for (int n = 0; n <= kHighestNumber; ++n) {
        if (fileSystem.hasEntry(numbered + FormatSequenceNumber(n))) {
            highest = n;
        }
    }
    const int count = span.last - span.first;
    span.first = std::max(span.first, highest + 1);
    span.last = span.first + count;
    if (span.last > kHighestNumber) {
        // Only the command line's --next asks for this: said in the command line's language.
        throw Failure(
            CatalogueTextOr("en", "engine", "reason.numbersPastHighest",
                            {numbered + FormatSequenceNumber(highest), std::to_string(count + 1),
                             FormatSequenceNumber(kHighestNumber)}));
    }
    return span;
}

void MakeNumberedRun(const std::string& path, const NameOptions& options,
                     const EngineServices& services) {
    const std::string sep = NumberSeparator(options);
    NumberSpan span = ReadNumberRange(*options.numbers);
    if (options.numbers->afterHighest && span.first <= span.last) {
        span = AfterHighestPresent(path + sep, span, services.fileSystem);
    }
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
