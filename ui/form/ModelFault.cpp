#include "ui/form/ModelFault.h"

#include <utility>

#include "ui/form/MessageKinds.h"

namespace tarvoline {

ModelFault::ModelFault(MessageBoxes& messageBoxes, std::function<void()> end)
    : messageBoxes_(messageBoxes), end_(std::move(end)) {}

void ModelFault::report(const std::string& what) {
    if (reported_) {
        return;
    }
    reported_ = true;
    try {
        messageBoxes_.show({FormMessage::UnexpectedFault, ModelFaultText(what), MessageButtons::Ok,
                            MessageIcon::Stop});
    } catch (...) {
        // The box was closed by the program's end, or could not be shown: the end comes all
        // the same.
    }
    end_();
}

std::string ModelFaultText(const std::string& what) {
    return MessageText(FormMessage::UnexpectedFault, {what});
}

}  // namespace tarvoline
