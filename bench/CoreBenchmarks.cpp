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

#include "engine/getPath.h"
#include "os/linux/PosixFileCalls.h"
#include "os/linux/PosixTextFileStore.h"
#include "settings/APIDec.h"
#include "settings/ProfileDocument.h"
#include "settings/editIni.h"
#include "support/FakeServices.h"
#include "support/MemoryTextFileStore.h"
#include "support/TempFolder.h"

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

// The program's own file followed by 100,000 sections of one key each that other tools added: the
// scale at which a look-up must read its own section only.
std::string ForeignSectionsText() {
    std::string text = FullSettingsText();
    for (int i = 0; i < 100000; ++i) {
        text += "[foreign" + std::to_string(i) + "]\r\nkey=value " + std::to_string(i) + "\r\n";
    }
    return text;
}

void NameComposition(benchmark::State& state) {
    NameOptions options;
    switch (state.range(0)) {
        case 0:  // the first start: today, year-month-day, no separator
            break;
        case 1:  // thirty days ago, year-month-day with "-"
            options.dateChoice = DateChoice::DaysBefore;
            options.dayCount = std::string("30");
            options.separate.ymd = true;
            break;
        default:  // date and time, "_" in every place
            options.mode = NameMode::DateTime;
            options.separator = Separator::Underscore;
            options.separate = {true, true, true, false};
            break;
    }
    const test::FixedClock clock({2004, 3, 1, 9, 7, 3});
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetFolderName(options, clock));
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
    test::MemoryTextFileStore store;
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
    test::MemoryTextFileStore store;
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

// What a start and an exit do with the settings: a first read of the whole file, then every key
// written and the file replaced once.
template <typename Store>
void LoadAndSave(benchmark::State& state, Store& store, const std::string& folder,
                 const std::string& text) {
    const std::string path = folder + "/Tarvoline.ini";
    store.replace(path, text);
    test::FolderSettingsLocation location(folder);
    for (auto _ : state) {
        PrivateProfile profile(store);
        EditIni settings(profile, location);
        const StoredSettings stored = settings.LoadSettings("Tarvoline.ini");
        if (!settings.SaveSettings("Tarvoline.ini", stored)) {
            state.SkipWithError("the settings file could not be written");
            break;
        }
    }
}

// What the start alone does: the first read of the whole file.
void LoadSettingsFile(benchmark::State& state) {
    const test::TempFolder folder;
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    store.replace((folder.path() / "Tarvoline.ini").string(), FullSettingsText());
    test::FolderSettingsLocation location(folder.path().string());
    for (auto _ : state) {
        PrivateProfile profile(store);
        EditIni settings(profile, location);
        benchmark::DoNotOptimize(settings.LoadSettings("Tarvoline.ini"));
    }
}
BENCHMARK(LoadSettingsFile)->Unit(benchmark::kMicrosecond);

void LoadAndSaveSettingsFile(benchmark::State& state) {
    const test::TempFolder folder;
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    LoadAndSave(state, store, folder.path(), FullSettingsText());
}
BENCHMARK(LoadAndSaveSettingsFile)->Unit(benchmark::kMicrosecond);

void LoadAndSaveForeignSections(benchmark::State& state) {
    const test::TempFolder folder;
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    LoadAndSave(state, store, folder.path(), ForeignSectionsText());
}
BENCHMARK(LoadAndSaveForeignSections)->Unit(benchmark::kMillisecond);

// The reference for the flushed save: the same file read whole and replaced with the same bytes
// through a new file, flushed and renamed over it, with no settings code at all.
void BareReplace(benchmark::State& state, const std::string& text) {
    const test::TempFolder folder;
    const std::string path = (folder.path() / "Tarvoline.ini").string();
    const std::string temporary = path + ".tmp";
    std::ofstream(path, std::ios::binary) << text;
    std::string contents(text.size() + 1, '\0');
    for (auto _ : state) {
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t used = 0;
        ssize_t count = 0;
        while ((count = ::read(in, contents.data() + used, contents.size() - used)) > 0) {
            used += static_cast<std::size_t>(count);
        }
        ::close(in);
        benchmark::DoNotOptimize(used);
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

void BareFileReplace(benchmark::State& state) {
    BareReplace(state, FullSettingsText());
}
BENCHMARK(BareFileReplace)->Unit(benchmark::kMicrosecond);

void BareFileReplaceForeignSections(benchmark::State& state) {
    BareReplace(state, ForeignSectionsText());
}
BENCHMARK(BareFileReplaceForeignSections)->Unit(benchmark::kMillisecond);

void LoadAndSaveSettingsInMemory(benchmark::State& state) {
    test::MemoryTextFileStore store;
    LoadAndSave(state, store, "/s", FullSettingsText());
}
BENCHMARK(LoadAndSaveSettingsInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tarvoline::bench
