#include "engine/Messages.h"

#include <cstdio>
#include <string>

#include "services/Catalogue.h"

namespace tarvoline {

namespace {

std::string Text(std::string_view id, std::initializer_list<std::string_view> arguments) {
    return CatalogueText("engine", id, arguments);
}

// A character that shows nothing is named by its code.
std::string Shown(const std::string& character) {
    const auto byte = static_cast<unsigned char>(character.front());
    if (character == " ") {
        return std::string(CatalogueText("engine", "space"));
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
    return {EngineMessage::Confirmation, MessageText(EngineMessage::Confirmation, {path}),
            MessageButtons::OkCancel, MessageIcon::None, std::string(path)};
}

MessageRequest NumberedConfirmationMessage(std::string_view path) {
    return {EngineMessage::Confirmation, Text("confirmNumbered", {path}), MessageButtons::OkCancel,
            MessageIcon::None, std::string(path)};
}

MessageRequest AlreadyThereMessage(std::string_view path) {
    return {EngineMessage::AlreadyThere, MessageText(EngineMessage::AlreadyThere, {path}),
            MessageButtons::Ok, MessageIcon::None, std::string(path)};
}

MessageRequest NumberAlreadyThereMessage(std::string_view path) {
    MessageRequest request = AlreadyThereMessage(path);
    request.buttons = MessageButtons::OkCancel;
    return request;
}

MessageRequest FolderMissingMessage(std::string_view path) {
    return {EngineMessage::FolderMissing, MessageText(EngineMessage::FolderMissing, {path}),
            MessageButtons::Ok, MessageIcon::None, std::string(path)};
}

MessageRequest NoFolderGivenMessage() {
    return {EngineMessage::NoFolderGiven, MessageText(EngineMessage::NoFolderGiven)};
}

MessageRequest NoDayCountMessage() {
    return {EngineMessage::NoDayCount, MessageText(EngineMessage::NoDayCount)};
}

MessageRequest LabelFaultMessage(const LabelFault& fault) {
    switch (fault.kind) {
        case LabelFault::Kind::Character:
            return {EngineMessage::InvalidLabel, Text("labelCharacter", {Shown(fault.detail)})};
        case LabelFault::Kind::Ending:
            return {EngineMessage::InvalidLabel, Text("labelEnding", {Shown(fault.detail)})};
        case LabelFault::Kind::TooLong:
            break;
    }
#ifdef _WIN32
    const char* inUnits = "labelTooLong.characters";
#else
    const char* inUnits = "labelTooLong.bytes";
#endif
    return {EngineMessage::InvalidLabel, Text(inUnits, {fault.detail})};
}

MessageRequest CreationFailedMessage(std::string_view dirpath, std::string_view reason) {
    return {EngineMessage::CreationFailed,
            MessageText(EngineMessage::CreationFailed, {dirpath, reason}), MessageButtons::Ok,
            MessageIcon::None, std::string(dirpath)};
}

MessageRequest OpenFailedMessage(std::string_view folder, std::string_view reason) {
    return {EngineMessage::OpenFailed, MessageText(EngineMessage::OpenFailed, {folder, reason}),
            MessageButtons::Ok, MessageIcon::None, std::string(folder)};
}

}  // namespace tarvoline
