#include "support/ScriptedMessageBoxes.h"

namespace tarvoline::test {

MessageAnswer ScriptedMessageBoxes::show(const MessageRequest& request) {
    shown_.push_back(request);
    if (request.buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    if (answers_.empty()) {
        ReportUnscriptedBox(request);
        return MessageAnswer::Cancel;
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessageBoxes::texts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& request : shown_) {
        texts.push_back(request.text);
    }
    return texts;
}

}  // namespace tarvoline::test
