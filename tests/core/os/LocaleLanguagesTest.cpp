#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "os/linux/LocaleLanguages.h"

namespace tarvoline::test {
namespace {

struct LocaleCase {
    std::map<std::string, std::string> variables;
    std::vector<std::string> languages;
};

TEST(LocaleLanguagesTest, TheVariablesAreReadAsGettextReadsThem) {
    const std::vector<LocaleCase> cases = {
        {{}, {}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, {}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "en"}}, {}},
        {{{"LANG", "en_US.UTF-8"}}, {"en"}},
        {{{"LANG", "ja_JP.UTF-8"}}, {"ja"}},
        {{{"LANG", "de_DE.UTF-8@euro"}}, {"de"}},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, {"ja"}},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, {"en"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, {"en"}},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en"}}, {}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja"}}, {"ja"}},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:en_GB::de"}}, {"fr", "en", "de"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, {"en"}},
    };
    for (const LocaleCase& locale : cases) {
        const auto lookUp = [&](const char* variable) -> const char* {
            const auto found = locale.variables.find(variable);
            return found == locale.variables.end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        for (const auto& [name, value] : locale.variables) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(LocaleLanguages(lookUp), locale.languages) << shown;
    }
}

}  // namespace
}  // namespace tarvoline::test
