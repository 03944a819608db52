#include "engine/Preview.h"

#include "base/Failure.h"
#include "engine/Numbers.h"
#include "engine/getPath.h"

namespace tarvoline {

namespace {

constexpr const char* kPrefix = "フォルダ名：";

}  // namespace

std::string ComposePreview(const NameOptions& options, const Clock& clock) {
    try {
        const std::string name = GetFolderName(options, clock);
        if (!options.numbers) {
            return kPrefix + name;
        }
        const NumberSpan span = ReadNumberRange(*options.numbers);
        if (span.first > span.last) {
            return std::string(kPrefix) + "（作成なし）";
        }
        const std::string numbered = name + NumberSeparator(options);
        const std::string first = numbered + FormatSequenceNumber(span.first);
        if (span.first == span.last) {
            return kPrefix + first;
        }
        return kPrefix + first + " ～ " + numbered + FormatSequenceNumber(span.last);
    } catch (const Failure&) {
        // A day count or number still being typed names nothing yet.
        return std::string(kPrefix) + "—";
    }
}

}  // namespace tarvoline
