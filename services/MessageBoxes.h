#pragma once

#include <string>

namespace tarvoline {

enum class MessageButtons { Ok, OkCancel, YesNo, RetryCancel };
enum class MessageIcon { None, Question, Stop, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// A modal message box titled "Tarvoline". The default button is the first of its set.
struct MessageRequest {
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Waits until the user closes the box and gives the button pressed.
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

}  // namespace tarvoline
