#include "engine/Messages.h"

#include <cstdio>
#include <string>

namespace tarvoline {

namespace {

std::string Quoted(std::string_view path, std::string_view fixedText) {
    std::string text = "'";
    text += path;
    text += fixedText;
    return text;
}

// A character that shows nothing is named by its code.
std::string Shown(const std::string& character) {
    const auto byte = static_cast<unsigned char>(character.front());
    if (character == " ") {
        return "空白";
    }
    if (byte < 0x20 || byte == 0x7F) {
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", byte);
        return code;
    }
    return character;
}

}  // namespace

MessageRequest SingleConfirmationMessage(std::string_view path) {
    return {MessageKind::Confirmation, Quoted(path, "' を作成します"), MessageButtons::OkCancel,
            MessageIcon::None, std::string(path)};
}

MessageRequest NumberedConfirmationMessage(std::string_view path) {
    return {MessageKind::Confirmation, Quoted(path, "' + 連番 でフォルダを作成します"),
            MessageButtons::OkCancel, MessageIcon::None, std::string(path)};
}

MessageRequest AlreadyThereMessage(std::string_view path) {
    return {MessageKind::AlreadyThere, Quoted(path, "' は既に存在します"), MessageButtons::Ok,
            MessageIcon::None, std::string(path)};
}

MessageRequest NumberAlreadyThereMessage(std::string_view path) {
    MessageRequest request = AlreadyThereMessage(path);
    request.buttons = MessageButtons::OkCancel;
    return request;
}

MessageRequest FolderMissingMessage(std::string_view path) {
    return {MessageKind::FolderMissing, Quoted(path, "' は存在しません"), MessageButtons::Ok,
            MessageIcon::None, std::string(path)};
}

MessageRequest NoFolderGivenMessage() {
    return {MessageKind::NoFolderGiven, "フォルダが指定されていません"};
}

MessageRequest NoDayCountMessage() {
    return {MessageKind::NoDayCount, "日付が指定されていません"};
}

MessageRequest LabelFaultMessage(const LabelFault& fault) {
    switch (fault.kind) {
        case LabelFault::Kind::Character:
            return {MessageKind::InvalidLabel,
                    "フォルダ名に使えない文字が含まれています: " + Shown(fault.detail)};
        case LabelFault::Kind::Ending:
            return {MessageKind::InvalidLabel,
                    "フォルダ名の最後に使えない文字があります: " + Shown(fault.detail)};
        case LabelFault::Kind::TooLong:
            break;
    }
#ifdef _WIN32
    const char* unit = " 文字";
#else
    const char* unit = " バイト";
#endif
    return {MessageKind::InvalidLabel,
            "フォルダ名が長すぎます: " + fault.detail + unit + "（255" + unit + "まで）"};
}

MessageRequest CreationFailedMessage(std::string_view dirpath, std::string_view reason) {
    return {MessageKind::CreationFailed,
            "フォルダを正常に作成できませんでした\r\n'" + std::string(dirpath) + "'\r\n" +
                std::string(reason),
            MessageButtons::Ok, MessageIcon::None, std::string(dirpath)};
}

MessageRequest OpenFailedMessage(std::string_view folder, std::string_view reason) {
    return {MessageKind::OpenFailed,
            "作成したフォルダを開けませんでした\r\n'" + std::string(folder) + "'\r\n" +
                std::string(reason),
            MessageButtons::Ok, MessageIcon::None, std::string(folder)};
}

}  // namespace tarvoline
