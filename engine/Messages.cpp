#include "engine/Messages.h"

#include <string>

namespace tarvoline {

namespace {

std::string Quoted(std::string_view path, std::string_view fixedText) {
    std::string text = "'";
    text += path;
    text += fixedText;
    return text;
}

}  // namespace

MessageRequest SingleConfirmationMessage(std::string_view path) {
    return {MessageKind::Confirmation, Quoted(path, "' を作成します"), MessageButtons::OkCancel};
}

MessageRequest NumberedConfirmationMessage(std::string_view path) {
    return {MessageKind::Confirmation, Quoted(path, "' + 連番 でフォルダを作成します"),
            MessageButtons::OkCancel};
}

MessageRequest AlreadyThereMessage(std::string_view path) {
    return {MessageKind::AlreadyThere, Quoted(path, "' は既に存在します")};
}

MessageRequest NumberAlreadyThereMessage(std::string_view path) {
    MessageRequest request = AlreadyThereMessage(path);
    request.buttons = MessageButtons::OkCancel;
    return request;
}

MessageRequest FolderMissingMessage(std::string_view path) {
    return {MessageKind::FolderMissing, Quoted(path, "' は存在しません")};
}

MessageRequest NoFolderGivenMessage() {
    return {MessageKind::NoFolderGiven, "フォルダが指定されていません"};
}

MessageRequest NoDayCountMessage() {
    return {MessageKind::NoDayCount, "日付が指定されていません"};
}

MessageRequest CreationFailedMessage(std::string_view dirpath, std::string_view reason) {
    return {MessageKind::CreationFailed, "フォルダを正常に作成できませんでした\r\n'" +
                                             std::string(dirpath) + "'\r\n" + std::string(reason)};
}

MessageRequest OpenFailedMessage(std::string_view folder, std::string_view reason) {
    return {MessageKind::OpenFailed, "作成したフォルダを開けませんでした\r\n'" +
                                         std::string(folder) + "'\r\n" + std::string(reason)};
}

}  // namespace tarvoline
