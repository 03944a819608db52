#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/Clock.h"
#include "services/DesktopFolder.h"
#include "services/FileManager.h"
#include "services/FileSystem.h"
#include "services/HomeFolder.h"
#include "services/ProgramEnd.h"
#include "services/SettingsLocation.h"
#include "services/SingleInstance.h"

namespace tarvoline::test {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(LocalDateTime now) : now_(now) {}
    LocalDateTime now() const override { return now_; }
    void set(LocalDateTime now) { now_ = now; }

  private:
    LocalDateTime now_;
};

class FakeSingleInstance final : public SingleInstance {
  public:
    bool claim() override { return !anotherRuns; }
    bool anotherRuns = false;
};

class FixedDesktopFolder final : public DesktopFolder {
  public:
    explicit FixedDesktopFolder(std::optional<std::string> folder) : folder_(std::move(folder)) {}
    std::optional<std::string> locate() const override { return folder_; }

  private:
    std::optional<std::string> folder_;
};

class FixedHomeFolder final : public HomeFolder {
  public:
    explicit FixedHomeFolder(std::optional<std::string> folder) : folder_(std::move(folder)) {}
    std::optional<std::string> locate() const override { return folder_; }

  private:
    std::optional<std::string> folder_;
};

class RecordingFileManager final : public FileManager {
  public:
    void open(const std::string& folder) override { opened.push_back(folder); }
    // What the wait after the opens finds, when a test sets it.
    std::optional<FailedOpening> confirmOpened() override { return notShown; }
    std::vector<std::string> opened;
    std::optional<FailedOpening> notShown;
};

class CountingProgramEnd final : public ProgramEnd {
  public:
    void endNow() override { ++ends; }
    int ends = 0;
};

// The settings file beside a program folder of the test's own.
class FolderSettingsLocation final : public SettingsLocation {
  public:
    explicit FolderSettingsLocation(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override {
        return std::filesystem::is_regular_file(path);
    }
    bool folderTakesNewFiles(const std::string&) const override { return true; }
    bool isInstalledCopy(const std::string&) const override { return false; }
    std::vector<std::string> machineDefaultsFolders() const override { return {}; }
    std::string userSettingsFolder() const override { return folder_ + "/user"; }
    bool makeFolders(const std::string&) const override { return true; }

  private:
    std::string folder_;
};

// The real file system, made to fail on cue: the call numbered failAt (from 1) throws Failure,
// and so does every call to a path under a poisoned prefix.
class FailingFileSystem final : public FileSystem {
  public:
    explicit FailingFileSystem(FileSystem& real) : real_(real) {}
    bool isFolder(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    // Foresees a poisoned path's failure; not a call of the run, so not logged.
    void checkCreatable(const std::string& path) override;
    bool hasEntry(const std::string& path) override { return real_.hasEntry(path); }

    struct Call {
        bool create;
        std::string path;
    };

    int failAt = 0;
    std::string poisonedPrefix;
    int calls = 0;
    std::vector<Call> log;

  private:
    void maybeFail(bool create, const std::string& path);
    FileSystem& real_;
};

}  // namespace tarvoline::test
