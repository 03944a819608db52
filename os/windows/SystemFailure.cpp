#include "os/windows/SystemFailure.h"

#include <windows.h>

#include "os/windows/WideText.h"

namespace tarvoline {

std::string SystemMessage(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr) {
        return "system error " + std::to_string(error);
    }
    std::wstring message(text, length);
    ::LocalFree(text);
    message.erase(message.find_last_not_of(L" \r\n") + 1);
    return FromWide(message);
}

Failure SystemFailure(const std::string& subject, unsigned long error) {
    return Failure(subject, SystemMessage(error));
}

}  // namespace tarvoline
