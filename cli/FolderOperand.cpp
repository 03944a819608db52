#include "cli/FolderOperand.h"

#include <string_view>

namespace tarvoline {

#ifndef _WIN32
namespace {

int HexDigit(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            bytes += text[at];
            continue;
        }
        const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return bytes;
}

}  // namespace
#endif

std::optional<std::string> FolderOperand(const std::string& word) {
#ifdef _WIN32
    // Explorer and the Windows file managers hand folders over as paths.
    return word;
#else
    constexpr std::string_view kScheme = "file://";
    if (word.compare(0, kScheme.size(), kScheme) != 0) {
        return word;
    }
    std::string_view rest = std::string_view(word).substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (slash == std::string_view::npos || (!host.empty() && host != "localhost") ||
        rest.find('#') != std::string_view::npos) {
        return std::nullopt;
    }
    return Unescaped(rest.substr(slash));
#endif
}

}  // namespace tarvoline
