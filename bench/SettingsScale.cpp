// One start's reading and one end's saving of a settings file, for timing and peak memory from
// outside, against a bare read and replace of the same bytes:
//
//     settings_scale make FILE blank MIB        the fixture: the program's own keys, then blank
//     settings_scale make FILE sections COUNT   lines up to MIB, or COUNT one-key sections, or
//     settings_scale make FILE equal COUNT      COUNT more "date_format" keys in [option]
//     settings_scale load-save FILE             LoadSettings and SaveSettings, as the program
//     settings_scale bare FILE                  read whole, write a new file, flush, rename
//
// Exits 0 when it did its work, 1 when not, 2 on wrong arguments.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "os/linux/PosixFileCalls.h"
#include "os/linux/PosixTextFileStore.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "support/FakeServices.h"

namespace tarvoline::bench {
namespace {

std::string FolderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

std::string NameOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

int Make(const std::string& file, const std::string& kind, std::size_t amount) {
    std::ifstream own(TARVOLINE_FULL_SETTINGS, std::ios::binary);
    std::ostringstream text;
    text << own.rdbuf();
    std::string contents = text.str();
    if (kind == "blank") {
        while (contents.size() + 2 <= amount * 1024 * 1024) {
            contents += "\r\n";
        }
    } else if (kind == "sections") {
        for (std::size_t i = 0; i < amount; ++i) {
            contents += "[foreign" + std::to_string(i) + "]\r\nkey=value\r\n";
        }
    } else {
        std::string repeated = "[option]\r\n";
        for (std::size_t i = 0; i < amount; ++i) {
            repeated += "date_format=2\r\n";
        }
        contents = repeated + contents;
    }
    std::ofstream out(file, std::ios::binary);
    out << contents;
    out.close();
    return out ? 0 : 1;
}

int LoadSave(const std::string& file) {
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);
    test::FolderSettingsLocation location(FolderOf(file));
    EditIni settings(profile, location);
    const StoredSettings stored = settings.LoadSettings(NameOf(file));
    return settings.SaveSettings(NameOf(file), stored) ? 0 : 1;
}

int Bare(const std::string& file) {
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return 1;
    }
    std::string contents;
    char buffer[65536];
    ssize_t count = 0;
    while ((count = ::read(in, buffer, sizeof buffer)) > 0) {
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(in);
    const std::string temporary = file + ".bare.tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const bool written =
        out >= 0 &&
        ::write(out, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size()) &&
        ::fsync(out) == 0;
    if (out >= 0 && ::close(out) == 0 && written &&
        ::rename(temporary.c_str(), file.c_str()) == 0) {
        return 0;
    }
    ::unlink(temporary.c_str());
    return 1;
}

}  // namespace
}  // namespace tarvoline::bench

int main(int argc, char** argv) {
    using namespace tarvoline::bench;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make" && argc == 5 &&
        (std::string_view(argv[3]) == "blank" || std::string_view(argv[3]) == "sections" ||
         std::string_view(argv[3]) == "equal")) {
        return Make(argv[2], argv[3], std::strtoul(argv[4], nullptr, 10));
    }
    if (mode == "load-save" && argc == 3) {
        return LoadSave(argv[2]);
    }
    if (mode == "bare" && argc == 3) {
        return Bare(argv[2]);
    }
    std::fputs(
        "usage: settings_scale make FILE blank MIB | make FILE sections COUNT | "
        "make FILE equal COUNT | load-save FILE | bare FILE\n",
        stderr);
    return 2;
}
