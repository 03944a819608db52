#include <windows.h>

#include "services/UserLanguages.h"

namespace tarvoline {

// The user's UI language, the one Windows itself speaks to them in: "en-US" asks for "en".
std::vector<std::string> UserLanguages() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                         LOCALE_NAME_MAX_LENGTH, 0) == 0) {
        return {};
    }
    // A locale's name is ASCII.
    std::string language;
    for (const wchar_t* at = name; *at != L'\0' && *at != L'-'; ++at) {
        language += static_cast<char>(*at);
    }
    return {language};
}

}  // namespace tarvoline
