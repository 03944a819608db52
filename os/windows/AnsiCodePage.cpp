#include <windows.h>

#include "base/Failure.h"
#include "os/windows/WideText.h"
#include "services/CodePage.h"
#include "services/OwnFailure.h"

namespace tarvoline {

std::string ToSystemCodePage(std::string_view text) {
    const std::wstring wide = ToWide(text);
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int length =
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        throw OwnReason("engine", "reason.notToAnsiCodePage");
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::string FromSystemCodePage(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        throw OwnReason("engine", "reason.notFromAnsiCodePage");
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), length);
    return FromWide(wide);
}

}  // namespace tarvoline
