#pragma once

#include <string>

#include "services/MessageBoxes.h"
#include "services/TextOutput.h"

namespace tarvoline {

// How one "tarvoline create" tells what it did.
struct ReportStyle {
    // One JSON object a line on standard output for each folder handled, rather than text.
    bool json = false;
    // Only what failed.
    bool quiet = false;
    bool operator==(const ReportStyle&) const = default;
};

// As text, each folder made is a line of out and every other message a line of err; as JSON,
// each goes to out as an object: {"folder": ..., "made": true}, "made": false with a "reason"
// for what was left out, "error" for a failure, and "folder_hex" with the name's bytes where
// they are not UTF-8.
class RunReport final {
  public:
    RunReport(TextOutput& out, TextOutput& err, ReportStyle style)
        : out_(out), err_(err), style_(style) {}

    // A folder made, or on a dry run one that would be made.
    void made(const std::string& folder, bool dryRun);
    // A message of the Create command; failed when the run could not do what it was asked.
    void message(const MessageRequest& request, bool failed);
    // A folder the run did not come to after its failure.
    void notHandled(const std::string& folder);

  private:
    void json(const std::string& folder, const std::string& fields);

    TextOutput& out_;
    TextOutput& err_;
    ReportStyle style_;
};

}  // namespace tarvoline
