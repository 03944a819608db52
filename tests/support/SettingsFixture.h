#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/PathSeparator.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "support/FakeServices.h"
#include "support/PickerFakes.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"
#include "ui/main/FrmMain.h"

namespace tarvoline::test {

// A program folder in a fresh temporary folder, and a per-user folder beside it.
class TempSettingsLocation final : public SettingsLocation {
  public:
    explicit TempSettingsLocation(const TempFolder& temp)
        : program_((temp.path() / "program").string()), user_((temp.path() / "user").string()) {
        std::filesystem::create_directories(program_);
    }
    std::string programFolder() const override { return program_; }
    bool fileExists(const std::string& path) const override {
        return std::filesystem::is_regular_file(path);
    }
    bool folderTakesNewFiles(const std::string&) const override { return programWritable; }
    bool isInstalledCopy(const std::string&) const override { return installed; }
    std::vector<std::string> machineDefaultsFolders() const override { return defaults; }
    std::string userSettingsFolder() const override { return user_; }
    bool makeFolders(const std::string& folder) const override {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return std::filesystem::is_directory(folder);
    }

    std::string program_;
    std::string user_;
    bool programWritable = true;
    bool installed = false;
    std::vector<std::string> defaults;
};

class RecordingForeground final : public Foreground {
  public:
    void bringToFront(Form&) override { ++raises; }
    int raises = 0;
};

// One run of the program: the main window over a settings file in a temporary program folder.
class ProgramRun {
  public:
    ProgramRun(const TempFolder& temp, SettingsLocation& location)
        : temp_(temp), settings(profile, location) {}

    TextFileStore& store() { return store_; }

    const TempFolder& temp_;
    SystemFileSystem fileSystem;
    FixedClock clock{{2004, 3, 1, 9, 7, 3}};
    ScriptedMessageBoxes boxes;
    RecordingFileManager fileManager;
    FixedDesktopFolder desktop{std::nullopt};
    FixedHomeFolder home{std::nullopt};
    FakeSingleInstance singleInstance;
    FailingSystemFileCalls fileCalls;
    SystemTextFileStore store_{fileCalls};
    PrivateProfile profile{store_};
    EditIni settings;
    CountingProgramEnd programEnd;
    RecordingForeground foreground;
    SystemFolderLister folderLister;
    FixedProcessFolders processFolders{temp_.path().string(), temp_.path().string()};
    FixedDrives drives{{Drive{kRootFolder, kRootFolder}}};
    ScriptedDialogs dialogs;
    FrmMain form{{{fileSystem, clock, boxes, fileManager, desktop, home},
                  singleInstance,
                  settings,
                  programEnd,
                  foreground,
                  {fileSystem, folderLister, drives, processFolders, boxes, desktop, home},
                  dialogs}};
};

class SettingsFixture : public ::testing::Test {
  protected:
    std::string iniPath() const { return location.program_ + kPathSeparator + "Tarvoline.ini"; }
    void writeIni(const std::string& text) const {
        std::ofstream(iniPath(), std::ios::binary) << text;
    }
    std::string readIni() const {
        std::ifstream in(iniPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::unique_ptr<ProgramRun> start() {
        auto run = std::make_unique<ProgramRun>(temp, location);
        EXPECT_TRUE(run->form.Initialize());
        return run;
    }

    TempFolder temp;
    TempSettingsLocation location{temp};
};

}  // namespace tarvoline::test
