#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// The fixed texts of the Create command's messages, built in one place so that every reader of
// a message (the window shows it, the command line sorts it) meets the very bytes the engine
// wrote. A path stands between single quotes, the closing quote starting the fixed text.

std::string SingleConfirmationMessage(std::string_view path);
std::string NumberedConfirmationMessage(std::string_view path);
std::string AlreadyThereMessage(std::string_view path);
std::string FolderMissingMessage(std::string_view path);
std::string NoFolderGivenMessage();
std::string NoDayCountMessage();
// The error path's message: the fixed text, CR LF, the base folder being handled, CR LF, and
// why it failed.
std::string CreationFailedMessage(std::string_view dirpath, std::string_view reason);

// True for the question asked before a base folder is handled, single or numbered.
bool IsConfirmationMessage(std::string_view text);
// True for the error path's message.
bool IsCreationFailedMessage(std::string_view text);

}  // namespace tarvoline
