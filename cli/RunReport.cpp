#include "cli/RunReport.h"

#include "cli/CommandLineText.h"
#include "cli/JsonText.h"

namespace tarvoline {

namespace {

// A message box's CR LF as a plain line break.
std::string PlainLines(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

}  // namespace

void RunReport::made(const std::string& folder, bool dryRun) {
    if (style_.quiet) {
        return;
    }
    if (style_.json) {
        json(folder, dryRun ? R"("made": false, "dry_run": true)" : R"("made": true)");
    } else {
        out_ << folder << '\n';
    }
}

void RunReport::message(const MessageRequest& request, bool failed) {
    if (style_.quiet && !failed) {
        return;
    }
    const std::string text = PlainLines(request.text);
    if (style_.json) {
        json(request.subject, failed ? R"("error": )" + JsonString(text)
                                     : R"("made": false, "reason": )" + JsonString(text));
        out_.flush();
    } else {
        err_ << text << '\n';
        err_.flush();
    }
}

void RunReport::notHandled(const std::string& folder) {
    // The JSON report's reasons are for programs to compare: English, whatever the language.
    if (style_.json) {
        json(folder, R"("made": false, "reason": "not handled after the failure")");
    } else {
        err_ << "tarvoline: " << CommandLineText("report.not-handled", {folder}) << '\n';
    }
}

void RunReport::json(const std::string& folder, const std::string& fields) {
    out_ << '{';
    if (!folder.empty()) {
        out_ << R"("folder": )" << JsonString(folder) << ", ";
        if (!IsWellFormedUtf8(folder)) {
            out_ << R"("folder_hex": ")" << HexBytes(folder) << "\", ";
        }
    }
    out_ << fields << "}\n";
}

}  // namespace tarvoline
