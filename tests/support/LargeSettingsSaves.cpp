#include "support/LargeSettingsSaves.h"

#include <stdexcept>

namespace tarvoline::test {

namespace {

constexpr std::string_view kValue = "/home/user/Documents/projects/2027/works";

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) {
        throw std::logic_error("not in the large file: " + from);
    }
    text.replace(at, from.size(), to);
}

}  // namespace

std::string LargeSettingsFile() {
    std::string text = "[option]\r\nkugiri=0\r\n";
    for (int i = 0; i < 5000; ++i) {
        text += "[s" + std::to_string(i) + "]\r\nk=" + std::string(kValue) + "\r\n";
    }
    return text;
}

std::vector<LargeSettingsSave> LargeSettingsSaves() {
    const std::string line = "k=" + std::string(kValue) + "\r\n";
    const std::string moved = "/elsewhere" + std::string(kValue);
    std::string grown = LargeSettingsFile();
    Replace(grown, "kugiri=0", "kugiri=1");
    Replace(grown, "[s2500]\r\n" + line, "[s2500]\r\nk=" + moved + "\r\n");
    grown += "added=1\r\n[new]\r\nkey=value\r\n";
    std::string shrunk = LargeSettingsFile();
    Replace(shrunk, "kugiri=0", "kugiri=1");
    Replace(shrunk, "[s2500]\r\n" + line, "");
    shrunk.resize(shrunk.size() - line.size());
    return {
        {"a line changed in the middle, keys and a section added at the end",
         [moved](PrivateProfile& profile, const char* path) {
             profile.WritePrivateProfileStringA("option", "kugiri", "1", path);
             profile.WritePrivateProfileStringA("s2500", "k", moved.c_str(), path);
             profile.WritePrivateProfileStringA("s4999", "added", "1", path);
             profile.WritePrivateProfileStringA("new", "key", "value", path);
         },
         grown},
        {"a section removed in the middle and the last line removed",
         [](PrivateProfile& profile, const char* path) {
             profile.WritePrivateProfileStringA("option", "kugiri", "1", path);
             profile.WritePrivateProfileStringA("s2500", nullptr, nullptr, path);
             profile.WritePrivateProfileStringA("s4999", "k", nullptr, path);
         },
         shrunk},
    };
}

}  // namespace tarvoline::test
