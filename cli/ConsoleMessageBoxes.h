#pragma once

#include "cli/ExitCode.h"
#include "cli/RunReport.h"
#include "services/MessageBoxes.h"

namespace tarvoline {

// The Create command's message boxes for a run without a window: every confirmation is
// accepted without a word, and every other message goes to the report. The worst message met
// so far decides the exit code.
class ConsoleMessageBoxes final : public MessageBoxes {
  public:
    explicit ConsoleMessageBoxes(RunReport& report) : report_(report) {}

    // Always OK: go ahead at a confirmation, skip the name and go on at an already-there
    // question, close any other box.
    MessageAnswer show(const MessageRequest& request) override;

    ExitCode exitCode() const { return exitCode_; }

  private:
    RunReport& report_;
    ExitCode exitCode_ = ExitCode::Done;
};

}  // namespace tarvoline
