#include "engine/Messages.h"

namespace tarvoline {

namespace {

constexpr std::string_view kSingleConfirmation = "' を作成します";
constexpr std::string_view kNumberedConfirmation = "' + 連番 でフォルダを作成します";
constexpr std::string_view kAlreadyThere = "' は既に存在します";
constexpr std::string_view kFolderMissing = "' は存在しません";
constexpr std::string_view kCreationFailed = "フォルダを正常に作成できませんでした\r\n'";

std::string Quoted(std::string_view path, std::string_view fixedText) {
    std::string text = "'";
    text += path;
    text += fixedText;
    return text;
}

}  // namespace

std::string SingleConfirmationMessage(std::string_view path) {
    return Quoted(path, kSingleConfirmation);
}

std::string NumberedConfirmationMessage(std::string_view path) {
    return Quoted(path, kNumberedConfirmation);
}

std::string AlreadyThereMessage(std::string_view path) {
    return Quoted(path, kAlreadyThere);
}

std::string FolderMissingMessage(std::string_view path) {
    return Quoted(path, kFolderMissing);
}

std::string NoFolderGivenMessage() {
    return "フォルダが指定されていません";
}

std::string NoDayCountMessage() {
    return "日付が指定されていません";
}

std::string CreationFailedMessage(std::string_view dirpath, std::string_view reason) {
    std::string text(kCreationFailed);
    text += dirpath;
    text += "'\r\n";
    text += reason;
    return text;
}

// Each text ends in its own fixed words (or, for the failure, begins with them), so no path or
// reason can make one message pass for another.
bool IsConfirmationMessage(std::string_view text) {
    return text.starts_with('\'') &&
           (text.ends_with(kSingleConfirmation) || text.ends_with(kNumberedConfirmation));
}

bool IsCreationFailedMessage(std::string_view text) {
    return text.starts_with(kCreationFailed);
}

}  // namespace tarvoline
