#include "os/linux/MountTableDrives.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>
#include <tuple>

#include "base/Failure.h"
#include "base/FolderPath.h"
#include "base/NaturalOrder.h"
#include "os/linux/PosixHomeFolder.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

// File systems that hold no user's files, or only stand in for another mount (autofs). A sorted
// table rather than a set, so that no program start builds it.
constexpr std::array<std::string_view, 23> kPseudoTypes{
    "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
    "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
    "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
    "securityfs", "selinuxfs",   "sysfs",    "tmpfs",    "tracefs"};
static_assert(std::is_sorted(kPseudoTypes.begin(), kPseudoTypes.end()));

bool IsPseudoType(std::string_view type) {
    return std::binary_search(kPseudoTypes.begin(), kPseudoTypes.end(), type);
}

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

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// Hands take the first three fields of every line that has them (the device, the folder and
// the type), still escaped, as views into text.
template <typename Take>
void ForEachEntry(std::string_view text, Take take) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const void* const newline = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        const char* const lineEnd = newline != nullptr ? static_cast<const char*>(newline) : end;
        std::string_view fields[3];
        std::size_t found = 0;
        for (const char* word = at; found < std::size(fields); ++found) {
            while (word < lineEnd && IsBlank(*word)) {
                ++word;
            }
            if (word == lineEnd) {
                break;
            }
            const char* const wordStart = word;
            while (word < lineEnd && !IsBlank(*word)) {
                ++word;
            }
            fields[found] = std::string_view(wordStart, static_cast<std::size_t>(word - wordStart));
        }
        if (found == std::size(fields)) {
            take(fields[0], fields[1], fields[2]);
        }
        at = lineEnd == end ? end : lineEnd + 1;
    }
}

// The whole table through a few large reads: the kernel writes its table afresh for every
// read, and a host running containers has tens of thousands of lines. A table that cannot be
// read is an empty one.
std::string ReadTable(const std::string& table) {
    std::string text;
    const int file = ::open(table.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return text;
    }
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(file);
    return text;
}

// The drives chosen from the mounts, handed over in the order of the table. Only the mounts
// that could be offered are kept, the media folders and those on the way down to the home, so
// that the thousands of container mounts of a host cost a glance each. A folder mounted again
// hides what was mounted there before, so the last entry of a folder counts, in the place of
// that last entry.
class DriveChoice final {
  public:
    explicit DriveChoice(const std::string& home)
        : hasHome_(IsAbsolute(home)), home_(hasHome_ ? NormalFolder(home) : std::string()) {}

    // folder, a view into text that outlives the choice, or into kept text.
    void add(std::string_view folder, std::string_view type) {
        const std::size_t at = count_++;
        if (!IsPlainAbsolute(folder)) {
            if (!IsAbsolute(folder)) {
                return;
            }
            folder = keep(NormalFolder(folder));
        }
        if (IsMediaFolder(folder)) {
            media_.push_back({folder, type, at});
        }
        // The home's file system is the deepest mount on the way down to it.
        if (isOnTheWayHome(folder) && (!homeMount_ || folder.size() >= homeMount_->folder.size())) {
            homeMount_ = Entry{folder, type, at};
        }
    }

    std::string_view keep(std::string text) { return kept_.emplace_back(std::move(text)); }

    // The root first, the others in the natural order of their folders.
    std::vector<Drive> offered() {
        std::sort(media_.begin(), media_.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.folder, a.at) < std::tie(b.folder, b.at);
        });
        std::vector<Entry> places;
        for (std::size_t i = 0; i < media_.size(); ++i) {
            const bool last = i + 1 == media_.size() || media_[i + 1].folder != media_[i].folder;
            if (last && !IsPseudoType(media_[i].type)) {
                places.push_back(media_[i]);
            }
        }
        if (homeMount_) {
            places.push_back(*homeMount_);
        }
        // In the order of the table first, so that folders the natural order holds equal come
        // out the same way every time.
        std::sort(places.begin(), places.end(),
                  [](const Entry& a, const Entry& b) { return a.at < b.at; });
        places.erase(std::unique(places.begin(), places.end(),
                                 [](const Entry& a, const Entry& b) { return a.at == b.at; }),
                     places.end());
        const std::string root = RootFolder();
        std::erase_if(places, [&root](const Entry& entry) { return entry.folder == root; });
        // The places are sorted, not the drives: moving their texts about took longer than
        // comparing them.
        std::sort(places.begin(), places.end(),
                  [](const Entry& a, const Entry& b) { return NaturalLess(a.folder, b.folder); });
        std::vector<Drive> drives;
        drives.reserve(places.size() + 1);
        drives.push_back(Drive{root, root});
        for (const Entry& place : places) {
            drives.push_back(Drive{std::string(place.folder), std::string(place.folder)});
        }
        return drives;
    }

  private:
    struct Entry {
        std::string_view folder;
        std::string_view type;
        std::size_t at;
    };

    // A folder on the way down to the home, the home itself included; folder is normal.
    bool isOnTheWayHome(std::string_view folder) const {
        if (!hasHome_) {
            return false;
        }
        if (folder.size() == 1) {
            return true;
        }
        return home_.starts_with(folder) &&
               (home_.size() == folder.size() || home_[folder.size()] == '/');
    }

    bool hasHome_;
    std::string home_;
    std::size_t count_ = 0;
    std::vector<Entry> media_;
    std::optional<Entry> homeMount_;
    std::deque<std::string> kept_;
};

}  // namespace

MountTableDrives MountTableDrives::fromEnvironment(const ProcessFolders& process) {
    return MountTableDrives(process, PosixHomeFolder().locate().value_or(""));
}

MountTableDrives::MountTableDrives(const ProcessFolders& process, std::string home,
                                   std::string table)
    : process_(process), home_(std::move(home)), table_(std::move(table)) {}

std::vector<MountTableDrives::Mount> MountTableDrives::parse(const std::string& text) {
    std::vector<Mount> mounts;
    ForEachEntry(
        text, [&mounts](std::string_view device, std::string_view folder, std::string_view type) {
            mounts.push_back({Unescaped(device), Unescaped(folder), std::string(type)});
        });
    return mounts;
}

std::vector<Drive> MountTableDrives::select(const std::vector<Mount>& mounts,
                                            const std::string& home) {
    DriveChoice choice(home);
    for (const Mount& mount : mounts) {
        choice.add(mount.folder, mount.type);
    }
    return choice.offered();
}

std::vector<Drive> MountTableDrives::list() {
    // Straight from the text: a string for every field of every mount took as long as the
    // kernel takes to write a table of thousands.
    const std::string text = ReadTable(table_);
    DriveChoice choice(home_);
    ForEachEntry(text, [&choice](std::string_view, std::string_view folder, std::string_view type) {
        const bool escaped = folder.find('\\') != std::string_view::npos;
        choice.add(escaped ? choice.keep(Unescaped(folder)) : folder, type);
    });
    return choice.offered();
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
