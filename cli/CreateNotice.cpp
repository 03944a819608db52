#include "cli/CreateNotice.h"

#include "services/Catalogue.h"

namespace tarvoline {

namespace {

// The summary's id for the run's outcome: "notice.done", "undoNotice.skipped", ...
std::string Summary(std::string_view run, ExitCode code) {
    std::string id(run);
    switch (code) {
        case ExitCode::Done:
            id += ".done";
            break;
        case ExitCode::Skipped:
            id += ".skipped";
            break;
        case ExitCode::Failed:
            id += ".failed";
            break;
    }
    return std::string(CatalogueText("cli", id));
}

std::string WithoutLastLineBreak(std::string text) {
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

std::string Body(const std::string& out, const std::string& err) {
    std::string body = WithoutLastLineBreak(out);
    const std::string problems = WithoutLastLineBreak(err);
    if (!body.empty() && !problems.empty()) {
        body += '\n';
    }
    return body + problems;
}

}  // namespace

Notice CreateNotice(ExitCode code, const std::string& out, const std::string& err) {
    return {Summary("notice", code), Body(out, err)};
}

std::string UndoButtonCaption() {
    return std::string(CatalogueText("cli", "undoButton"));
}

Notice UndoNotice(ExitCode code, const std::string& out, const std::string& err) {
    return {Summary("undoNotice", code), Body(out, err)};
}

}  // namespace tarvoline
