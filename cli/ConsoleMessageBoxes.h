#pragma once

#include <ostream>

#include "cli/ExitCode.h"
#include "services/MessageBoxes.h"

namespace tarvoline {

// The Create command's message boxes for a run without a window: every confirmation is
// accepted without a word, and every other message goes to err in the system's own text, its
// CR LF as a plain line break. The worst message met so far decides the exit code.
class ConsoleMessageBoxes final : public MessageBoxes {
  public:
    explicit ConsoleMessageBoxes(std::ostream& err) : err_(err) {}

    // Always OK: go ahead at a confirmation, skip the name and go on at an already-there
    // question, close any other box.
    MessageAnswer show(const MessageRequest& request) override;

    ExitCode exitCode() const { return exitCode_; }

  private:
    std::ostream& err_;
    ExitCode exitCode_ = ExitCode::Done;
};

}  // namespace tarvoline
