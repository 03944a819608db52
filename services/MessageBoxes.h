#pragma once

#include <string>

namespace tarvoline {

enum class MessageButtons { Ok, OkCancel, YesNo, RetryCancel };
enum class MessageIcon { None, Question, Stop, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// What a message is about. Whoever answers or reports a box decides by this alone, never by
// the text.
enum class MessageKind {
    // The question before a base folder is handled, for one folder or a numbered run.
    Confirmation,
    // A name to be created is taken.
    AlreadyThere,
    // A path row names no folder.
    FolderMissing,
    // No path row can be used.
    NoFolderGiven,
    // The date choice needs a day count and the field is empty.
    NoDayCount,
    // The label holds what no folder name may hold, or makes the name too long.
    InvalidLabel,
    // Creating failed; the run ends.
    CreationFailed,
    // A new folder could not be shown in the file manager.
    OpenFailed,
    // The question before the history is cleared.
    ClearHistory,
    // A number field holds something other than digits.
    NotANumber,
    // The number range would run backwards.
    RangeBackwards,
    // The folder picker: the folder asked for does not exist.
    PickerFolderMissing,
    // The folder picker: an address that cannot be gone to.
    InvalidAddress,
    // The folder picker: a drive that cannot be entered now.
    DriveUnavailable,
    // A fault no rule foresaw; the program ends after it.
    UnexpectedFault,
};

// A modal message box titled "Tarvoline". The default button is the first of its set. The kind
// comes first so that no request can be made without one.
struct MessageRequest {
    MessageKind kind;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // The folder the message is about, as its text names it; empty for none. A report that
    // is read by a program rather than a person gives it a field of its own.
    std::string subject = {};
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Waits until the user closes the box and gives the button pressed.
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

}  // namespace tarvoline
