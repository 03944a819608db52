#include "cli/CreateNotice.h"

#include "services/Catalogue.h"

namespace tarvoline {

namespace {

std::string Summary(ExitCode code) {
    const char* id = "notice.failed";
    switch (code) {
        case ExitCode::Done:
            id = "notice.done";
            break;
        case ExitCode::Skipped:
            id = "notice.skipped";
            break;
        case ExitCode::Failed:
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

}  // namespace

Notice CreateNotice(ExitCode code, const std::string& out, const std::string& err) {
    std::string body = WithoutLastLineBreak(out);
    const std::string problems = WithoutLastLineBreak(err);
    if (!body.empty() && !problems.empty()) {
        body += '\n';
    }
    return {Summary(code), body + problems};
}

}  // namespace tarvoline
