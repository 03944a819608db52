#pragma once

#include <functional>
#include <string>
#include <vector>

#include "settings/APIDec.h"

namespace tarvoline::test {

// A settings file of several write blocks, as other tools fill one: the program's own section
// first, then 5,000 sections of one key each.
std::string LargeSettingsFile();

// One run's changes to that file, spread over all of it, and the file they make.
struct LargeSettingsSave {
    const char* name;
    std::function<void(PrivateProfile&, const char* path)> edit;
    std::string expected;
};

// A save that makes the file longer and one that makes it shorter.
std::vector<LargeSettingsSave> LargeSettingsSaves();

}  // namespace tarvoline::test
