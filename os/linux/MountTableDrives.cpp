#include "os/linux/MountTableDrives.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "base/Failure.h"
#include "base/FolderPath.h"
#include "base/NaturalOrder.h"
#include "os/linux/PosixHomeFolder.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

// File systems that hold no user's files, or only stand in for another mount (autofs).
const std::set<std::string, std::less<>> kPseudoTypes{
    "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
    "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
    "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
    "securityfs", "selinuxfs",   "sysfs",    "tmpfs",    "tracefs"};

bool IsMediaFolder(std::string_view folder) {
    const auto under = [&folder](std::string_view prefix) {
        return folder.substr(0, prefix.size()) == prefix;
    };
    return folder == "/media" || folder == "/mnt" || under("/media/") || under("/mnt/") ||
           under("/run/media/");
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

std::string Unescaped(std::string_view field) {
    if (field.find('\\') == std::string_view::npos) {
        return std::string(field);
    }
    std::string text;
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (field[at] == '\\' && at + 3 < field.size() && IsOctalDigit(field[at + 1]) &&
            IsOctalDigit(field[at + 2]) && IsOctalDigit(field[at + 3])) {
            text += static_cast<char>((field[at + 1] - '0') * 64 + (field[at + 2] - '0') * 8 +
                                      (field[at + 3] - '0'));
            at += 3;
        } else {
            text += field[at];
        }
    }
    return text;
}

// A folder as the kernel writes it in the mount table: absolute and already normal (no empty,
// "." or ".." step, no trailing separator). Telling that by a glance saves taking the path
// apart on hosts with thousands of mounts; anything else goes the long way.
bool IsPlainAbsolute(std::string_view folder) {
    if (folder.empty() || folder.front() != '/') {
        return false;
    }
    if (folder.size() == 1) {
        return true;
    }
    if (folder.back() == '/') {
        return false;
    }
    for (std::size_t at = 0; at != std::string_view::npos; at = folder.find('/', at + 1)) {
        const std::string_view step = folder.substr(at + 1, folder.find('/', at + 1) - at - 1);
        if (step.empty() || step == "." || step == "..") {
            return false;
        }
    }
    return true;
}

// The blanks that separate the fields of a line, as a stream reading words skips them.
constexpr std::string_view kBlanks = " \t\v\f\r";

std::string ReadTable(const std::string& table) {
    std::ifstream file(table, std::ios::binary);
    std::ostringstream text;
    if (file) {
        text << file.rdbuf();
    }
    return text.str();
}

}  // namespace

MountTableDrives MountTableDrives::fromEnvironment(const ProcessFolders& process) {
    return MountTableDrives(process, PosixHomeFolder().locate().value_or(""));
}

MountTableDrives::MountTableDrives(const ProcessFolders& process, std::string home,
                                   std::string table)
    : process_(process), home_(std::move(home)), table_(std::move(table)) {}

std::vector<MountTableDrives::Mount> MountTableDrives::parse(const std::string& text) {
    // Split by hand: a string stream per line took most of the time on hosts with many mounts.
    std::vector<Mount> mounts;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find('\n');
        const std::string_view line = rest.substr(0, lineEnd);
        rest = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
        std::string_view fields[3];
        std::size_t found = 0;
        for (std::size_t at = line.find_first_not_of(kBlanks);
             at != std::string_view::npos && found < std::size(fields);
             at = line.find_first_not_of(kBlanks, at)) {
            const std::size_t end = line.find_first_of(kBlanks, at);
            fields[found++] = line.substr(at, end - at);
            at = end;
        }
        if (found == std::size(fields)) {
            mounts.push_back({Unescaped(fields[0]), Unescaped(fields[1]), std::string(fields[2])});
        }
    }
    return mounts;
}

std::vector<Drive> MountTableDrives::select(const std::vector<Mount>& mounts,
                                            const std::string& home) {
    // Each absolute mount's folder, normal, and the last mount of each folder: a folder mounted
    // again hides what was mounted there before, so the last entry counts, in the place of that
    // last entry. One look-up per mount, and no copy of the table, keeps hosts with thousands
    // of mounts fast.
    std::deque<std::string> normalized;
    std::vector<std::string_view> folders(mounts.size());
    std::unordered_map<std::string_view, std::size_t> lastMount;
    lastMount.reserve(mounts.size());
    for (std::size_t at = 0; at < mounts.size(); ++at) {
        const std::string& folder = mounts[at].folder;
        if (IsPlainAbsolute(folder)) {
            folders[at] = folder;
        } else if (IsAbsolute(folder)) {
            folders[at] = normalized.emplace_back(NormalFolder(folder));
        } else {
            continue;
        }
        lastMount[folders[at]] = at;
    }
    const auto shown = [&](std::size_t at) {
        const auto last = lastMount.find(folders[at]);
        return last != lastMount.end() && last->second == at;
    };

    // The home's file system is the deepest mount on the way down to it.
    std::size_t homeAt = mounts.size();
    if (IsAbsolute(home)) {
        for (const std::string& step : FolderChain(NormalFolder(home))) {
            if (const auto found = lastMount.find(step); found != lastMount.end()) {
                homeAt = found->second;
            }
        }
    }

    // The places are sorted, not the drives: moving their texts about took longer than
    // comparing them.
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < mounts.size(); ++at) {
        if (folders[at].empty() || !shown(at) || folders[at] == RootFolder()) {
            continue;
        }
        const bool media = IsMediaFolder(folders[at]) && !kPseudoTypes.contains(mounts[at].type);
        if (media || at == homeAt) {
            places.push_back(at);
        }
    }
    std::sort(places.begin(), places.end(), [&folders](std::size_t a, std::size_t b) {
        return NaturalLess(folders[a], folders[b]);
    });
    std::vector<Drive> offered;
    offered.reserve(places.size() + 1);
    offered.push_back(Drive{RootFolder(), RootFolder()});
    for (const std::size_t at : places) {
        offered.push_back(Drive{std::string(folders[at]), std::string(folders[at])});
    }
    return offered;
}

std::vector<Drive> MountTableDrives::list() {
    return select(parse(ReadTable(table_)), home_);
}

std::string MountTableDrives::enter(const Drive& drive) {
    const std::vector<Drive> drives = list();
    const auto found = std::find_if(drives.begin(), drives.end(),
                                    [&drive](const Drive& d) { return d.root == drive.root; });
    if (found == drives.end()) {
        throw Failure(SystemReason(ENODEV));
    }
    const std::optional<std::string> current = process_.currentFolder();
    if (current && DriveHolding(drives, *current) == static_cast<int>(found - drives.begin())) {
        return *current;
    }
    return drive.root;
}

}  // namespace tarvoline
