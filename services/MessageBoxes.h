#pragma once

#include <string>

#include "services/MessageKind.h"

namespace tarvoline {

enum class MessageButtons { Ok, OkCancel, YesNo, RetryCancel };
enum class MessageIcon { None, Question, Stop, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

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
