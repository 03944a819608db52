#include "engine/makeDir.h"

#include "base/Text.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/getPath.h"

namespace tarvoline {

namespace {

bool Confirmed(MessageBoxes& boxes, const std::string& text) {
    return boxes.show({text, MessageButtons::OkCancel, MessageIcon::None}) == MessageAnswer::Ok;
}

bool MakeNumberedRun(const std::string& path, const FrmMainControls& form,
                     const EngineServices& services) {
    const int start = ReadInt16(form.txtAutoNum(0).text());
    const int end =
        Trim(form.txtAutoNum(1).text()).empty() ? start : ReadInt16(form.txtAutoNum(1).text());
    const std::string sep = form.chkKugiriAutoNum.checked() ? GetSeparator(form) : std::string();
    for (int n = start; n <= end; ++n) {
        const std::string candidate = path + sep + FormatSequenceNumber(n);
        // Asking for the folder, rather than looking first, leaves no gap for another process.
        if (!services.fileSystem.createFolder(candidate) &&
            !Confirmed(services.messageBoxes, AlreadyThereMessage(candidate))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool MakeFolder(const std::string& basePath, std::string& createdPath, const FrmMainControls& form,
                const EngineServices& services) {
    const std::string path = basePath + GetFolderName(form, services.clock);
    const bool numbered = form.chkAutoNum.checked();
    const std::string confirmation =
        numbered ? NumberedConfirmationMessage(path) : SingleConfirmationMessage(path);
    if (!Confirmed(services.messageBoxes, confirmation)) {
        return false;
    }
    if (numbered) {
        return MakeNumberedRun(path, form, services);
    }
    if (!services.fileSystem.createFolder(path)) {
        services.messageBoxes.show({AlreadyThereMessage(path)});
        return false;
    }
    createdPath = path;
    return true;
}

}  // namespace tarvoline
