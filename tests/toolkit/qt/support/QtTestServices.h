#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/MessageBoxes.h"

namespace tarvoline::test {

// Answers from a queue (OK when it is empty) and records every box shown.
class QueuedMessageBoxes final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest& request) override {
        shown.push_back(request);
        if (answers.empty()) {
            return MessageAnswer::Ok;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<MessageAnswer> answers;
    std::vector<MessageRequest> shown;
};

}  // namespace tarvoline::test
