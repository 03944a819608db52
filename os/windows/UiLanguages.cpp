#include <windows.h>

#include "os/windows/WideText.h"
#include "services/UserLanguages.h"

namespace tarvoline {

// The user's UI language, the one Windows itself speaks to them in: "en-US" asks for "en".
std::vector<std::string> UserLanguages() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                         LOCALE_NAME_MAX_LENGTH, 0) == 0) {
        return {};
    }
    const std::string locale = FromWide(name);
    return {locale.substr(0, locale.find('-'))};
}

}  // namespace tarvoline
