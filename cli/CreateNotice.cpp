#include "cli/CreateNotice.h"

namespace tarvoline {

namespace {

std::string Summary(ExitCode code) {
    switch (code) {
        case ExitCode::Done:
            return "日付フォルダを作成しました";
        case ExitCode::Skipped:
            return "作成しなかったフォルダがあります";
        case ExitCode::Failed:
            break;
    }
    return "フォルダを正常に作成できませんでした";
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
