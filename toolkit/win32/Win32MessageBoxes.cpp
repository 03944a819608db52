#include "toolkit/win32/Win32MessageBoxes.h"

#include <windows.h>

#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/WideText.h"

namespace tarvoline {

namespace {

UINT ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return MB_OK;
        case MessageButtons::OkCancel:
            return MB_OKCANCEL;
        case MessageButtons::YesNo:
            return MB_YESNO;
        case MessageButtons::RetryCancel:
            return MB_RETRYCANCEL;
    }
    return MB_OK;
}

UINT IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return 0;
        case MessageIcon::Question:
            return MB_ICONQUESTION;
        case MessageIcon::Stop:
            return MB_ICONSTOP;
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
    }
    return 0;
}

MessageAnswer AnswerOf(int pressed, MessageButtons buttons) {
    switch (pressed) {
        case IDCANCEL:
            // Esc and the close box of a box with one button answer with that button.
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        case IDYES:
            return MessageAnswer::Yes;
        case IDNO:
            return MessageAnswer::No;
        case IDRETRY:
            return MessageAnswer::Retry;
        default:
            return MessageAnswer::Ok;
    }
}

}  // namespace

MessageAnswer Win32MessageBoxes::show(const MessageRequest& request) {
    const std::wstring text = Wide(request.text);
    const int pressed = ::MessageBoxW(
        FormWindow::Topmost(), text.c_str(), L"Tarvoline",
        ButtonsOf(request.buttons) | IconOf(request.icon) | MB_DEFBUTTON1 | MB_SETFOREGROUND);
    return AnswerOf(pressed, request.buttons);
}

}  // namespace tarvoline
