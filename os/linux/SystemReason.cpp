#include "os/linux/SystemReason.h"

#include <clocale>
#include <cstring>

namespace tarvoline {

namespace {

// Made once and kept for the process's life; null when the environment names no usable locale.
locale_t UserMessagesLocale() {
    static const locale_t made = [] {
        locale_t messages = ::newlocale(LC_MESSAGES_MASK, "", nullptr);
        if (messages == nullptr) {
            return locale_t{};
        }
        // The translated text is converted to the character set of this locale's LC_CTYPE.
        locale_t both = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", messages);
        if (both == nullptr) {
            ::freelocale(messages);
        }
        return both;
    }();
    return made;
}

}  // namespace

std::string SystemReason(int error) {
    if (const locale_t user = UserMessagesLocale(); user != nullptr) {
        return ::strerror_l(error, user);
    }
    return std::strerror(error);
}

}  // namespace tarvoline
