#include <gtest/gtest.h>
#include <windows.h>

#include <shlobj.h>

#include <fstream>
#include <vector>

#include "os/windows/Win32SettingsLocation.h"
#include "support/TempFolder.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

TEST(Win32SettingsLocation, TheProgramFolderHoldsTheRunningProgram) {
    const std::string folder = Win32SettingsLocation().programFolder();
    EXPECT_EQ(Utf8Path(folder), TestProgramFolder());
    EXPECT_NE(folder.back(), '\\');
}

TEST(Win32SettingsLocation, FilesAndFoldersThatTakeNewFiles) {
    TempFolder temp;
    Win32SettingsLocation location;
    { std::ofstream(temp.path() / "Tarvoline.ini") << "x"; }
    temp.make("folder");

    EXPECT_TRUE(location.fileExists(temp.base() + "Tarvoline.ini"));
    EXPECT_FALSE(location.fileExists(temp.base() + "folder"));
    EXPECT_FALSE(location.fileExists(temp.base() + "missing.ini"));

    EXPECT_TRUE(location.folderTakesNewFiles(temp.base() + "folder"));
    EXPECT_TRUE(location.folderTakesNewFiles(temp.base() + "folder\\"));
    EXPECT_FALSE(location.folderTakesNewFiles(temp.base() + "missing"));
    EXPECT_FALSE(location.folderTakesNewFiles(temp.base() + "Tarvoline.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "folder")) << "the probe is gone";
}

TEST(Win32SettingsLocation, TheUserFolderIsTarvolineInTheRoamingApplicationData) {
    wchar_t appData[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(
        ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData)));
    EXPECT_EQ(Utf8Path(Win32SettingsLocation().userSettingsFolder()),
              std::filesystem::path(appData) / "Tarvoline");
}

TEST(Win32SettingsLocation, TheInstallersMarkerMakesAnInstalledCopy) {
    TempFolder temp;
    Win32SettingsLocation location;
    const std::filesystem::path folder = temp.make("プログラム 1");
    EXPECT_FALSE(location.isInstalledCopy(temp.base() + "プログラム 1"));
    { std::ofstream(folder / kInstalledCopyMarker) << "x"; }
    EXPECT_TRUE(location.isInstalledCopy(temp.base() + "プログラム 1"));
    EXPECT_TRUE(location.isInstalledCopy(temp.base() + "プログラム 1\\"));
}

TEST(Win32SettingsLocation, TheMachineDefaultsAreTarvolineInTheProgramData) {
    wchar_t programData[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr,
                                             SHGFP_TYPE_CURRENT, programData)));
    const std::vector<std::string> folders = Win32SettingsLocation().machineDefaultsFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(Utf8Path(folders[0]), std::filesystem::path(programData) / "Tarvoline");
}

TEST(Win32SettingsLocation, MakesAFolderWithItsMissingParents) {
    TempFolder temp;
    Win32SettingsLocation location;
    const std::string nested = temp.base() + "ユーザー\\AppData\\Tarvoline";
    EXPECT_TRUE(location.makeFolders(nested));
    EXPECT_TRUE(std::filesystem::is_directory(Utf8Path(nested)));
    EXPECT_TRUE(location.makeFolders(nested + "\\")) << "already there";
    EXPECT_TRUE(location.makeFolders("C:\\"));
    { std::ofstream(temp.path() / "file") << "x"; }
    EXPECT_FALSE(location.makeFolders(temp.base() + "file\\Tarvoline"));
    EXPECT_FALSE(location.makeFolders(temp.base() + "file"));
}

}  // namespace
}  // namespace tarvoline::test
