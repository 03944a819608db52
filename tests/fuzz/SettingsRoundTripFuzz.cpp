// Feeds arbitrary bytes as the settings file through a start, a quit and another start: whatever
// the first start accepted, the file it saved must bring back exactly.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Text.h"
#include "settings/APIDec.h"
#include "support/MemoryTextFileStore.h"
#include "ui/main/FrmMain.h"

namespace tarvoline::test {
namespace {

class NoFileSystem final : public FileSystem {
  public:
    bool isFolder(const std::string&) override { return false; }
    bool createFolder(const std::string&) override { return false; }
    void checkCreatable(const std::string&) override {}
    bool hasEntry(const std::string&) override { return false; }
};
class StillClock final : public Clock {
  public:
    LocalDateTime now() const override { return {2004, 3, 1, 9, 7, 3}; }
};
class NoMessages final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest&) override { std::abort(); }
};
class NoDesktop final : public DesktopFolder {
  public:
    std::optional<std::string> locate() const override { return std::nullopt; }
};
class NoHome final : public HomeFolder {
  public:
    std::optional<std::string> locate() const override { return std::nullopt; }
};
class NoFileManager final : public FileManager {
  public:
    void open(const std::string&) override {}
};
class OnlyInstance final : public SingleInstance {
  public:
    bool claim() override { return true; }
};
class NoProgramEnd final : public ProgramEnd {
  public:
    void endNow() override {}
};
class NoForeground final : public Foreground {
  public:
    void bringToFront(Form&) override {}
};
class NoDialogs final : public ModalDialogs {
  public:
    void showModal(Form&) override {}
};
class NoFolders final : public FolderLister {
  public:
    std::vector<std::string> subfolders(const std::string&) override { return {}; }
};
class NoDrives final : public Drives {
  public:
    std::vector<Drive> list() override { return {}; }
    std::string enter(const Drive& drive) override { return drive.root; }
};
class NoProcessFolders final : public ProcessFolders {
  public:
    std::optional<std::string> currentFolder() const override { return std::nullopt; }
    std::optional<std::string> programFolder() const override { return std::nullopt; }
    std::optional<std::string> startFolder() const override { return std::nullopt; }
};
class FixedLocation final : public SettingsLocation {
  public:
    std::string programFolder() const override { return "/program"; }
    bool fileExists(const std::string&) const override { return true; }
    bool folderTakesNewFiles(const std::string&) const override { return true; }
    bool isInstalledCopy(const std::string&) const override { return false; }
    std::vector<std::string> machineDefaultsFolders() const override { return {}; }
    std::string userSettingsFolder() const override { return "/user"; }
    bool makeFolders(const std::string&) const override { return true; }
};

constexpr const char* kPath = "/program/Tarvoline.ini";

// Everything a start takes from the file, as the program goes on to use it.
std::vector<std::string> Snapshot(const FrmMain& form, const HistoryTables& tables) {
    std::vector<std::string> values;
    for (int mode = 0; mode < 2; ++mode) {
        for (int slot = 0; slot < FrmMainControls::kRecentCount; ++slot) {
            values.push_back(Trim(form.lstPath(mode).item(slot)));
        }
        for (int row = 0; row < FrmMainControls::kRowCount; ++row) {
            values.push_back(Trim(tables.historyPathText(mode, row)));
        }
        for (int option = 0; option < 2; ++option) {
            values.push_back(Trim(tables.historyOptDir(mode, option)));
        }
    }
    for (int row = 0; row < FrmMainControls::kRowCount; ++row) {
        values.push_back(form.cmbPath(row).text());
    }
    for (const OptionButton* button :
         {&form.OptDateTime(0), &form.OptDateTime(1), &form.optDir(0), &form.optDir(1)}) {
        values.push_back(button->value() ? "1" : "0");
    }
    for (const ComboBox* list : {&form.cmbDateFormat, &form.cmbTimeFormat, &form.cmbKugiri}) {
        values.push_back(std::to_string(list->listIndex()));
    }
    for (const CheckBox* box : {&form.chkKugiriYMD, &form.chkKugiriHMS, &form.chkKugiriDT,
                                &form.chkWindowOpen, &form.chkAutoExit}) {
        values.push_back(std::to_string(box->value()));
    }
    return values;
}

struct Start {
    explicit Start(MemoryTextFileStore& store) : profile(store), settings(profile, location) {
        if (!form.Initialize()) {
            std::abort();
        }
    }

    NoFileSystem fileSystem;
    StillClock clock;
    NoMessages boxes;
    NoFileManager fileManager;
    NoDesktop desktop;
    NoHome home;
    OnlyInstance instance;
    NoProgramEnd end;
    NoForeground foreground;
    FixedLocation location;
    NoFolders folders;
    NoDrives drives;
    NoProcessFolders processFolders;
    NoDialogs dialogs;
    PrivateProfile profile;
    EditIni settings;
    FrmMain form{{{fileSystem, clock, boxes, fileManager, desktop, home},
                  instance,
                  settings,
                  end,
                  foreground,
                  {fileSystem, folders, drives, processFolders, boxes, desktop, home},
                  dialogs}};
};

}  // namespace
}  // namespace tarvoline::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvoline::test;
    MemoryTextFileStore store;
    store.files[kPath] = std::string(reinterpret_cast<const char*>(data), size);

    Start first(store);
    // The exit step puts the shown rows and location choice into the tables before writing, so
    // what was accepted is taken after it.
    first.form.SaveAndExit();
    const auto loaded = Snapshot(first.form, first.form.tables());

    Start second(store);
    const auto reloaded = Snapshot(second.form, second.form.tables());
    if (loaded != reloaded) {
        for (std::size_t at = 0; at < loaded.size(); ++at) {
            if (loaded[at] != reloaded[at]) {
                std::fprintf(stderr, "value %zu: loaded '%s', reloaded '%s'\n", at,
                             loaded[at].c_str(), reloaded[at].c_str());
            }
        }
        std::abort();
    }
    return 0;
}
