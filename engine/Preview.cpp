#include "engine/Preview.h"

#include "base/Failure.h"
#include "base/Text.h"
#include "engine/Numbers.h"
#include "engine/getPath.h"

namespace tarvoline {

namespace {

constexpr const char* kPrefix = "フォルダ名：";

}  // namespace

std::string ComposePreview(const FrmMainControls& form, const Clock& clock) {
    try {
        const std::string name = GetFolderName(form, clock);
        if (!form.chkAutoNum.checked()) {
            return kPrefix + name;
        }
        const int start = ReadInt16(form.txtAutoNum(0).text());
        const int end =
            Trim(form.txtAutoNum(1).text()).empty() ? start : ReadInt16(form.txtAutoNum(1).text());
        if (start > end) {
            return std::string(kPrefix) + "（作成なし）";
        }
        const std::string numbered =
            name + (form.chkKugiriAutoNum.checked() ? GetSeparator(form) : std::string());
        const std::string first = numbered + FormatSequenceNumber(start);
        if (start == end) {
            return kPrefix + first;
        }
        return kPrefix + first + " ～ " + numbered + FormatSequenceNumber(end);
    } catch (const Failure&) {
        // A day count or number still being typed names nothing yet.
        return std::string(kPrefix) + "—";
    }
}

}  // namespace tarvoline
