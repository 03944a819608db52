#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/MessageBoxes.h"

namespace tarvoline::test {

// Answers message boxes from a script and records every box shown: the one fake for every test.
// A box with only OK is answered OK and takes nothing from the script; any other box takes the
// next answer, and one without an answer fails the test and counts as Cancel.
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

// Fails the running test: a box that needs an answer had none. Each test framework's support
// defines it.
void ReportUnscriptedBox(const MessageRequest& request);

}  // namespace tarvoline::test
