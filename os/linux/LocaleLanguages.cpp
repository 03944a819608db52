#include "os/linux/LocaleLanguages.h"

#include <cstdlib>
#include <string_view>

#include "services/UserLanguages.h"

namespace tarvoline {

namespace {

std::string_view Variable(const std::function<const char*(const char*)>& lookUp, const char* name) {
    const char* value = lookUp(name);
    return value ? std::string_view(value) : std::string_view();
}

// "en_US.UTF-8@euro" speaks "en".
std::string LanguageOf(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of("_.@")));
}

}  // namespace

std::vector<std::string> LocaleLanguages(
    const std::function<const char*(const char* variable)>& lookUp) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(lookUp, name);
        if (!locale.empty()) {
            break;
        }
    }
    const std::string own = LanguageOf(locale);
    if (own.empty() || own == "C" || own == "POSIX") {
        return {};
    }
    std::vector<std::string> languages;
    for (std::string_view list = Variable(lookUp, "LANGUAGE"); !list.empty();) {
        const std::size_t colon = list.find(':');
        const std::string language = LanguageOf(list.substr(0, colon));
        if (!language.empty()) {
            languages.push_back(language);
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    if (languages.empty()) {
        languages.push_back(own);
    }
    return languages;
}

std::vector<std::string> UserLanguages() {
    return LocaleLanguages([](const char* variable) { return std::getenv(variable); });
}

}  // namespace tarvoline
