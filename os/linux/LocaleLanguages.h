#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvoline {

// The languages the locale's variables ask for, as gettext reads them: the message locale is
// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; in the C or POSIX locale
// no language is asked for, else LANGUAGE's list (such as "fr:en_GB") when it is set, and the
// locale's own language when it is not. A name gives its language alone: "en_US.UTF-8" asks
// for "en".
std::vector<std::string> LocaleLanguages(
    const std::function<const char*(const char* variable)>& lookUp);

}  // namespace tarvoline
