#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/MessageBoxes.h"

namespace tarvoline::test {

// Answers message boxes from a script and records every box shown. A box with only OK is
// answered OK and takes nothing from the script; any other box without an answer fails the test.
class ScriptedMessageBoxes final : public MessageBoxes {
  public:
    ScriptedMessageBoxes& then(MessageAnswer answer) {
        answers_.push_back(answer);
        return *this;
    }
    MessageAnswer show(const MessageRequest& request) override;

    const std::vector<MessageRequest>& shown() const { return shown_; }
    std::vector<std::string> texts() const;
    bool scriptUsedUp() const { return answers_.empty(); }

  private:
    std::deque<MessageAnswer> answers_;
    std::vector<MessageRequest> shown_;
};

}  // namespace tarvoline::test
