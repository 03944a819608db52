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

std::string UndoSummary(ExitCode code) {
    switch (code) {
        case ExitCode::Done:
            return "作成したフォルダを元に戻しました";
        case ExitCode::Skipped:
            return "元に戻さなかったフォルダがあります";
        case ExitCode::Failed:
            break;
    }
    return "フォルダを元に戻せませんでした";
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
    return {Summary(code), Body(out, err)};
}

Notice UndoNotice(ExitCode code, const std::string& out, const std::string& err) {
    return {UndoSummary(code), Body(out, err)};
}

}  // namespace tarvoline
