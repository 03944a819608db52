#include "os/linux/MountTableDrives.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "base/Failure.h"
#include "base/FolderPath.h"
#include "base/NaturalOrder.h"
#include "os/linux/HomeFolder.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

// File systems that hold no user's files, or only stand in for another mount (autofs).
const std::set<std::string, std::less<>> kPseudoTypes{
    "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
    "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
    "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
    "securityfs", "selinuxfs",   "sysfs",    "tmpfs",    "tracefs"};

bool IsMediaFolder(const std::string& folder) {
    const auto under = [&folder](std::string_view prefix) {
        return folder.compare(0, prefix.size(), prefix) == 0;
    };
    return folder == "/media" || folder == "/mnt" || under("/media/") || under("/mnt/") ||
           under("/run/media/");
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

std::string Unescaped(const std::string& field) {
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
    return MountTableDrives(process, HomeFolder());
}

MountTableDrives::MountTableDrives(const ProcessFolders& process, std::string home,
                                   std::string table)
    : process_(process), home_(std::move(home)), table_(std::move(table)) {}

std::vector<MountTableDrives::Mount> MountTableDrives::parse(const std::string& text) {
    std::vector<Mount> mounts;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Mount mount;
        if (fields >> mount.device >> mount.folder >> mount.type) {
            mounts.push_back({Unescaped(mount.device), Unescaped(mount.folder), mount.type});
        }
    }
    return mounts;
}

std::vector<Drive> MountTableDrives::select(const std::vector<Mount>& mounts,
                                            const std::string& home) {
    // A folder mounted again hides what was mounted there before: the last entry counts, in the
    // place of that last entry. One look-up per mount keeps hosts with thousands of them fast.
    std::vector<Mount> normal;
    std::unordered_map<std::string, std::size_t> lastMount;
    for (const Mount& mount : mounts) {
        if (IsAbsolute(mount.folder)) {
            normal.push_back({mount.device, NormalFolder(mount.folder), mount.type});
            lastMount[normal.back().folder] = normal.size() - 1;
        }
    }
    std::vector<Mount> visible;
    for (std::size_t at = 0; at < normal.size(); ++at) {
        if (lastMount[normal[at].folder] == at) {
            visible.push_back(std::move(normal[at]));
        }
    }
    std::vector<Drive> all;
    for (const Mount& mount : visible) {
        all.push_back({mount.folder, mount.folder});
    }
    const int homeAt = IsAbsolute(home) ? DriveHolding(all, NormalFolder(home)) : -1;

    std::vector<Drive> offered;
    for (std::size_t at = 0; at < visible.size(); ++at) {
        const Mount& mount = visible[at];
        const bool media = IsMediaFolder(mount.folder) && !kPseudoTypes.contains(mount.type);
        if (mount.folder != RootFolder() && (media || static_cast<int>(at) == homeAt)) {
            offered.push_back(all[at]);
        }
    }
    std::sort(offered.begin(), offered.end(),
              [](const Drive& a, const Drive& b) { return NaturalLess(a.root, b.root); });
    offered.insert(offered.begin(), Drive{RootFolder(), RootFolder()});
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
