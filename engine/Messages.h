#pragma once

#include <string_view>

#include "engine/FolderLabel.h"
#include "engine/MessageKinds.h"
#include "services/MessageBoxes.h"

namespace tarvoline {

// The Create command's messages, each with its kind, buttons and icon, built in one place. A
// path stands between single quotes, the closing quote starting the fixed text.

// The question before a base folder is handled: OK goes ahead, Cancel leaves it.
MessageRequest SingleConfirmationMessage(std::string_view path);
MessageRequest NumberedConfirmationMessage(std::string_view path);
// A single folder's name is taken.
MessageRequest AlreadyThereMessage(std::string_view path);
// A numbered name is taken: OK skips it and goes on, Cancel ends the numbered run.
MessageRequest NumberAlreadyThereMessage(std::string_view path);
MessageRequest FolderMissingMessage(std::string_view path);
MessageRequest NoFolderGivenMessage();
MessageRequest NoDayCountMessage();
// What is wrong with the label: the character at fault, or the name's length and the limit.
MessageRequest LabelFaultMessage(const LabelFault& fault);
// The error path's message: the fixed text, CR LF, the base folder being handled, CR LF, and
// why it failed.
MessageRequest CreationFailedMessage(std::string_view dirpath, std::string_view reason);
// A made folder that could not be shown: the fixed text, CR LF, the folder, CR LF, and what
// the system said.
MessageRequest OpenFailedMessage(std::string_view folder, std::string_view reason);

}  // namespace tarvoline
