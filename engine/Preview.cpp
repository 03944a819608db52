#include "engine/Preview.h"

#include "base/Failure.h"
#include "engine/Numbers.h"
#include "engine/getPath.h"
#include "services/Catalogue.h"

namespace tarvoline {

namespace {

std::string Shown(std::string_view id, std::initializer_list<std::string_view> names) {
    return CatalogueText("engine", id, names);
}

}  // namespace

std::string ComposePreview(const NameOptions& options, const Clock& clock) {
    try {
        const std::string name = GetFolderName(options, clock);
        if (!options.numbers) {
            return Shown("preview", {name});
        }
        const NumberSpan span = ReadNumberRange(*options.numbers);
        if (span.first > span.last) {
            return Shown("preview.none", {});
        }
        const std::string numbered = name + NumberSeparator(options);
        const std::string first = numbered + FormatSequenceNumber(span.first);
        if (span.first == span.last) {
            return Shown("preview", {first});
        }
        return Shown("preview.range", {first, numbered + FormatSequenceNumber(span.last)});
    } catch (const Failure&) {
        // A day count or number still being typed names nothing yet.
        return Shown("preview.incomplete", {});
    }
}

}  // namespace tarvoline
