// Google Benchmark timings of the toolkit-free core: name composition, the profile-file
// operations, and reading plus writing a full settings file as a start and an exit do.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "bench/LoadedLayout.h"
#include "engine/getPath.h"
#include "platform/APIDec.h"
#include "platform/ProfileDocument.h"
#include "platform/linux/PosixFileCalls.h"
#include "platform/linux/PosixTextFileStore.h"
#include "settings/editIni.h"

namespace tarvoline::bench {

namespace {

std::string FullSettingsText() {
    std::ifstream file(TARVOLINE_FULL_SETTINGS, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (text.str().empty()) {
        throw std::runtime_error("cannot read " TARVOLINE_FULL_SETTINGS);
    }
    return text.str();
}

class FixedClock final : public Clock {
  public:
    LocalDateTime now() const override { return {2004, 3, 1, 9, 7, 3}; }
};

class MemoryStore final : public TextFileStore {
  public:
    std::optional<std::string> read(const std::string& path) override {
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void replace(const std::string& path, std::string_view contents) override {
        files[path] = std::string(contents);
    }
    std::map<std::string, std::string> files;
};

// The settings file lives in one fresh folder, as if the program were there.
class FolderLocation final : public SettingsLocation {
  public:
    explicit FolderLocation(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }
    bool folderTakesNewFiles(const std::string&) const override { return true; }
    std::string userSettingsFolder() const override { return folder_; }
    bool makeFolders(const std::string&) const override { return true; }

  private:
    std::string folder_;
};

class FreshFolder final {
  public:
    FreshFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvoline-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    ~FreshFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

void NameComposition(benchmark::State& state) {
    FrmMainControls form;
    LoadLayout(form);
    switch (state.range(0)) {
        case 0:  // the first start: today, year-month-day, no separator
            break;
        case 1:  // thirty days ago, year-month-day with "-"
            form.cmbSetDate.setListIndex(3);
            form.txtDate.setText("30");
            form.chkKugiriYMD.setValue(1);
            break;
        default:  // date and time, "_" in every place
            form.OptDateTime(1).setValue(true);
            form.cmbKugiri.setListIndex(1);
            form.chkKugiriYMD.setValue(1);
            form.chkKugiriHMS.setValue(1);
            form.chkKugiriDT.setValue(1);
            break;
    }
    const FixedClock clock;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetFolderName(form, clock));
    }
}
BENCHMARK(NameComposition)->ArgName("case")->DenseRange(0, 2);

void ProfileDocumentRead(benchmark::State& state) {
    const std::string text = FullSettingsText();
    for (auto _ : state) {
        ProfileDocument document(text);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(ProfileDocumentRead);

void ProfileDocumentLastKey(benchmark::State& state) {
    const ProfileDocument document(FullSettingsText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.value("option", "auto_exit"));
    }
}
BENCHMARK(ProfileDocumentLastKey);

void ProfileDocumentText(benchmark::State& state) {
    const ProfileDocument document(FullSettingsText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.text());
    }
}
BENCHMARK(ProfileDocumentText);

void GetPrivateProfileString(benchmark::State& state) {
    MemoryStore store;
    store.files["/s/Tarvoline.ini"] = FullSettingsText();
    PrivateProfile profile(store);
    char buffer[255];
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile.GetPrivateProfileStringA(
            "history_path_list1", "path7", "", buffer, sizeof buffer, "/s/Tarvoline.ini"));
    }
}
BENCHMARK(GetPrivateProfileString);

void WritePrivateProfileString(benchmark::State& state) {
    MemoryStore store;
    store.files["/s/Tarvoline.ini"] = FullSettingsText();
    PrivateProfile profile(store);
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        benchmark::DoNotOptimize(profile.WritePrivateProfileStringA(
            "option", "kugiri", odd ? "1" : "0", "/s/Tarvoline.ini"));
    }
}
BENCHMARK(WritePrivateProfileString);

// What a start and an exit do with the settings: a first read of the whole file into the window's
// model, then every key written and the file replaced once.
template <typename Store>
void LoadAndSave(benchmark::State& state, Store& store, const std::string& folder) {
    const std::string text = FullSettingsText();
    const std::string path = folder + "/Tarvoline.ini";
    store.replace(path, text);
    FolderLocation location(folder);
    FrmMainControls form;
    LoadLayout(form);
    for (auto _ : state) {
        PrivateProfile profile(store);
        EditIni settings(profile, location);
        settings.LoadSettings("Tarvoline.ini", form);
        if (!settings.SaveSettings("Tarvoline.ini", form)) {
            state.SkipWithError("the settings file could not be written");
            break;
        }
    }
}

// What the start alone does: the first read of the whole file into the window's model.
void LoadSettingsFile(benchmark::State& state) {
    const FreshFolder folder;
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    store.replace(folder.path() + "/Tarvoline.ini", FullSettingsText());
    FolderLocation location(folder.path());
    FrmMainControls form;
    LoadLayout(form);
    for (auto _ : state) {
        PrivateProfile profile(store);
        EditIni settings(profile, location);
        settings.LoadSettings("Tarvoline.ini", form);
    }
}
BENCHMARK(LoadSettingsFile)->Unit(benchmark::kMicrosecond);

void LoadAndSaveSettingsFile(benchmark::State& state) {
    const FreshFolder folder;
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    LoadAndSave(state, store, folder.path());
}
BENCHMARK(LoadAndSaveSettingsFile)->Unit(benchmark::kMicrosecond);

// The reference for the flushed save: the same file read whole and replaced with the same bytes
// through a new file, flushed and renamed over it, with no settings code at all.
void BareFileReplace(benchmark::State& state) {
    const FreshFolder folder;
    const std::string text = FullSettingsText();
    const std::string path = folder.path() + "/Tarvoline.ini";
    const std::string temporary = path + ".tmp";
    std::ofstream(path, std::ios::binary) << text;
    std::string contents(4096, '\0');
    for (auto _ : state) {
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(in, contents.data(), contents.size()));
        ::close(in);
        const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (out < 0 ||
            ::write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(out) != 0 || ::close(out) != 0 ||
            ::rename(temporary.c_str(), path.c_str()) != 0) {
            state.SkipWithError("the file could not be replaced");
            break;
        }
    }
}
BENCHMARK(BareFileReplace)->Unit(benchmark::kMicrosecond);

void LoadAndSaveSettingsInMemory(benchmark::State& state) {
    MemoryStore store;
    LoadAndSave(state, store, "/s");
}
BENCHMARK(LoadAndSaveSettingsInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tarvoline::bench
