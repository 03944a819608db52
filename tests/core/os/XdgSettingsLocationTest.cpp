#include <gtest/gtest.h>

#include <fstream>

#include "os/linux/InstalledCopy.h"
#include "os/linux/XdgSettingsLocation.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "support/MemoryTextFileStore.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

// The real location, with the program standing in a folder of the test's choosing.
class ProgramIn final : public SettingsLocation {
  public:
    explicit ProgramIn(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override { return real_.fileExists(path); }
    bool folderTakesNewFiles(const std::string& folder) const override {
        return real_.folderTakesNewFiles(folder);
    }
    std::string userSettingsFolder() const override { return real_.userSettingsFolder(); }
    bool makeFolders(const std::string& folder) const override { return real_.makeFolders(folder); }

  private:
    std::string folder_;
    XdgSettingsLocation real_;
};

void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file};
}

// Every folder here takes new files (the tests run as root, or own the temporary folders), so
// only being installed keeps the settings away from the program.
TEST(XdgSettingsLocation, AnInstalledCopyKeepsItsSettingsInThePerUserFolder) {
    TempFolder temp;
    const ScopedEnvironment config("XDG_CONFIG_HOME", (temp.path() / "config").string());
    const std::string perUser = (temp.path() / "config" / "Tarvoline" / "Tarvoline.ini").string();

    const std::string portable = temp.make("portable").string();
    const std::string installed = temp.make("prefix/bin").string();
    Touch(InstalledEntry(installed));
    const std::string installedWithIni = temp.make("older/bin").string();
    Touch(InstalledEntry(installedWithIni));
    Touch(installedWithIni + "/Tarvoline.ini");
    const std::string buildFolder = temp.make("build").string();
    Touch(temp.path() / "share" / "applications" / "other.desktop");

    struct Case {
        std::string programFolder;
        std::string expected;
    };
    const Case cases[] = {
        {portable, portable + "/Tarvoline.ini"},
        {buildFolder, buildFolder + "/Tarvoline.ini"},
        {installed, perUser},
        {installedWithIni, installedWithIni + "/Tarvoline.ini"},
        {"/usr/bin", perUser},
        {"/usr/local/bin", perUser},
    };
    MemoryTextFileStore store;
    PrivateProfile profile(store);
    for (const Case& c : cases) {
        ProgramIn location(c.programFolder);
        EXPECT_EQ(EditIni(profile, location).GetIniPath("Tarvoline.ini"), c.expected)
            << c.programFolder;
    }
}

}  // namespace
}  // namespace tarvoline::test
