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
    bool isInstalledCopy(const std::string& folder) const override {
        return real_.isInstalledCopy(folder);
    }
    std::vector<std::string> machineDefaultsFolders() const override {
        return real_.machineDefaultsFolders();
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
        std::string written;
        std::string read;
    };
    const Case cases[] = {
        {portable, portable + "/Tarvoline.ini", portable + "/Tarvoline.ini"},
        {buildFolder, buildFolder + "/Tarvoline.ini", buildFolder + "/Tarvoline.ini"},
        {installed, perUser, perUser},
        {installedWithIni, perUser, installedWithIni + "/Tarvoline.ini"},
        {"/usr/bin", perUser, perUser},
        {"/usr/local/bin", perUser, perUser},
    };
    const ScopedEnvironment systemConfig("XDG_CONFIG_DIRS", (temp.path() / "none").string());
    MemoryTextFileStore store;
    PrivateProfile profile(store);
    for (const Case& c : cases) {
        ProgramIn location(c.programFolder);
        EXPECT_EQ(EditIni(profile, location).GetIniPath("Tarvoline.ini"), c.written)
            << c.programFolder;
        EXPECT_EQ(EditIni(profile, location).GetReadPath("Tarvoline.ini"), c.read)
            << c.programFolder;
    }
}

TEST(XdgSettingsLocation, MachineDefaultsComeFromTheSystemConfigurationFolders) {
    struct Case {
        std::optional<std::string> dirs;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {std::nullopt, {"/etc/xdg/Tarvoline"}},
        {"", {"/etc/xdg/Tarvoline"}},
        {"/opt/office/xdg/:relative:/etc/xdg::/",
         {"/opt/office/xdg/Tarvoline", "/etc/xdg/Tarvoline", "/Tarvoline"}},
    };
    for (const Case& c : cases) {
        const ScopedEnvironment systemConfig("XDG_CONFIG_DIRS", c.dirs);
        EXPECT_EQ(XdgSettingsLocation().machineDefaultsFolders(), c.folders)
            << c.dirs.value_or("unset");
    }
}

// A user without a settings file starts from the first system folder that has one; that file
// is never written, and the next start reads the user's own.
TEST(XdgSettingsLocation, AUserWithoutSettingsStartsFromTheSystemDefaults) {
    TempFolder temp;
    const ScopedEnvironment config("XDG_CONFIG_HOME", (temp.path() / "config").string());
    const std::string first = (temp.path() / "first").string();
    const std::string second = (temp.path() / "second").string();
    const ScopedEnvironment systemConfig("XDG_CONFIG_DIRS", first + ":" + second);
    const std::string defaults = second + "/Tarvoline/Tarvoline.ini";
    Touch(defaults);
    const std::string program = temp.make("prefix/bin").string();
    Touch(InstalledEntry(program));

    ProgramIn location(program);
    MemoryTextFileStore store;
    PrivateProfile profile(store);
    EditIni settings(profile, location);
    EXPECT_EQ(settings.GetReadPath("Tarvoline.ini"), defaults);
    EXPECT_EQ(settings.GetIniPath("Tarvoline.ini"),
              (temp.path() / "config" / "Tarvoline" / "Tarvoline.ini").string());
    Touch(settings.GetIniPath("Tarvoline.ini"));
    EXPECT_EQ(settings.GetReadPath("Tarvoline.ini"), settings.GetIniPath("Tarvoline.ini"));
}

}  // namespace
}  // namespace tarvoline::test
