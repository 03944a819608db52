#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "os/linux/PosixTextFileStore.h"
#include "settings/APIDec.h"
#include "support/AsOtherUser.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

constexpr std::string_view kOld =
    "[option]\r\nkugiri=0\r\nnote=a line that the save removes\r\n; kept\r\n";
constexpr std::string_view kNew = "[option]\r\nkugiri=1\r\n; kept\r\n";

struct Attempt {
    int readValue;
    bool saved;
};

// A run's reading and saving of the file at path; the save makes the file shorter, so a rewrite
// in place must cut it.
Attempt ReadAndSave(const std::string& path) {
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);
    const int readValue = profile.GetPrivateProfileIntA("option", "kugiri", -1, path.c_str());
    profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str());
    profile.WritePrivateProfileStringA("option", "note", nullptr, path.c_str());
    return {readValue, profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str())};
}

std::set<std::string> Entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

struct stat Status(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Runs body in a forked child with a tmpfs of sizeKiB mounted on folder, in a mount namespace of
// its own so that nothing outside the child sees it; gives body's result, or -1 when the disk
// could not be made or the child did not end by itself. body must not use gtest assertions.
int OnASmallDisk(const std::filesystem::path& folder, int sizeKiB,
                 const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        const std::string options = "size=" + std::to_string(sizeKiB) + "k,mode=0755";
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tarvoline-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            std::_Exit(255);
        }
        std::_Exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Fills the disk that holds path and then gives back bytes of it.
bool FillLeaving(const std::string& path, off_t bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    off_t size = 0;
    while (fd >= 0 &&
           ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) {
        size += static_cast<off_t>(block.size());
    }
    const bool left = fd >= 0 && size >= bytes && ::ftruncate(fd, size - bytes) == 0;
    ::close(fd);
    return left;
}

class HostileSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(::geteuid(), 0u) << "files of another owner need root"; }
    // Lets the other user into the temporary folder.
    void openFolderToOthers() { ::chmod(folder.path().c_str(), 0755); }

    TempFolder folder;
    std::string path = (folder.path() / "Tarvoline.ini").string();
};

TEST_F(HostileSettingsFile, AnythingButARegularFileIsUnreadableAtOnceAndNeverReplaced) {
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> kinds = {
        {"FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"socket",
         [](const std::string& at) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         }},
        {"folder", [](const std::string& at) { std::filesystem::create_directory(at); }},
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(path);
        make(path);
        const mode_t type = Status(path).st_mode & S_IFMT;
        // A FIFO opened for reading would wait for a writer for ever: the alarm ends that.
        EXPECT_EXIT(
            {
                ::alarm(1);
                const Attempt attempt = ReadAndSave(path);
                std::_Exit(attempt.readValue == -1 && !attempt.saved ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(Status(path).st_mode & S_IFMT, type) << "still what it was";
        EXPECT_EQ(Entries(folder.path()), std::set<std::string>{"Tarvoline.ini"});
    }
}

TEST_F(HostileSettingsFile, AFileAboveTheSizeLimitIsUnreadableAndNeverReplaced) {
    for (const std::size_t size : {TextFileStore::kLargestFile, TextFileStore::kLargestFile + 1}) {
        SCOPED_TRACE(size);
        WriteFileBytes(path, kOld);
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
        const bool withinLimit = size == TextFileStore::kLargestFile;

        const Attempt attempt = ReadAndSave(path);

        EXPECT_EQ(attempt.readValue, withinLimit ? 0 : -1);
        EXPECT_EQ(attempt.saved, withinLimit);
        EXPECT_EQ(std::filesystem::file_size(path),
                  withinLimit ? size - kOld.size() + kNew.size() : size);
    }
}

TEST(HostileSettingsFileContents, AnyNumberOfEqualNamesLoadsAndTheFirstOneCounts) {
    // Both tables of names at once: a section of many equal keys, then many equal sections.
    constexpr int kRepeats = 200000;
    std::string text = "[option]\r\ndate_format=2\r\n";
    for (int i = 0; i < kRepeats; ++i) {
        text += "date_format=3\r\n";
    }
    for (int i = 0; i < kRepeats; ++i) {
        text += "[Option]\r\ndate_format=4\r\n";
    }
    TempFolder folder;
    const std::string path = (folder.path() / "Tarvoline.ini").string();
    WriteFileBytes(path, text);
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);

    EXPECT_EQ(profile.GetPrivateProfileIntA("option", "date_format", -1, path.c_str()), 2);
    EXPECT_EQ(profile.GetPrivateProfileIntA("option", "time_format", -1, path.c_str()), -1);
    profile.WritePrivateProfileStringA("option", "date_format", "1", path.c_str());
    profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str());
    EXPECT_TRUE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));

    text.replace(text.find("=2"), 2, "=1");
    text.insert(text.find("[Option]"), "kugiri=1\r\n");
    EXPECT_TRUE(ReadFileBytes(path) == text) << "only the first key changed, one key added";
}

TEST_F(HostileSettingsFile, ASaveThatWouldPassTheSizeLimitIsNotMade) {
    // A readable file just under the limit; the save would add more than is left.
    const std::size_t room = 100;
    WriteFileBytes(path, kOld);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(TextFileStore::kLargestFile - room)), 0);
    const std::string old = ReadFileBytes(path);
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);
    ASSERT_EQ(profile.GetPrivateProfileIntA("option", "kugiri", -1, path.c_str()), 0);
    const std::string longPath(2 * room, 'p');
    profile.WritePrivateProfileStringA("history_path_text0", "path0", longPath.c_str(),
                                       path.c_str());

    EXPECT_FALSE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));

    EXPECT_TRUE(ReadFileBytes(path) == old) << "the old file stays, and the next start reads it";
    EXPECT_EQ(Entries(folder.path()), std::set<std::string>{"Tarvoline.ini"});
}

TEST_F(HostileSettingsFile, ASaveByRootKeepsTheUsersOwnershipSoTheUserCanStillReadIt) {
    WriteFileBytes(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    ::chmod(path.c_str(), 0600);
    openFolderToOthers();

    EXPECT_TRUE(ReadAndSave(path).saved);

    const struct stat status = Status(path);
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_gid, kOtherGroup);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(AsOtherUser([&] { return ReadAndSave(path).readValue == 1 ? 0 : 1; }), 0)
        << "the user reads the settings that root saved";
}

TEST_F(HostileSettingsFile, ASaveGoesThroughSymbolicLinksAndReplacesTheFinalFile) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
        bool targetExists;
    };
    const std::string dotfiles = (folder.path() / "dotfiles").string();
    const std::string target = dotfiles + "/Tarvoline.ini";
    const Case cases[] = {
        {"relative", {{path, "dotfiles/Tarvoline.ini"}}, true},
        {"absolute", {{path, target}}, true},
        {"chain",
         {{path, "middle.ini"},
          {(folder.path() / "middle.ini").string(), "dotfiles/Tarvoline.ini"}},
         true},
        {"dangling", {{path, "dotfiles/Tarvoline.ini"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dotfiles);
        std::filesystem::create_directory(dotfiles);
        std::filesystem::remove(folder.path() / "middle.ini");
        for (const auto& [link, pointsTo] : c.links) {
            std::filesystem::remove(link);
            ASSERT_EQ(::symlink(pointsTo.c_str(), link.c_str()), 0);
        }
        if (c.targetExists) {
            WriteFileBytes(target, kOld);
        }

        const Attempt attempt = ReadAndSave(path);

        EXPECT_EQ(attempt.readValue, c.targetExists ? 0 : -1);
        EXPECT_TRUE(attempt.saved);
        for (const auto& [link, pointsTo] : c.links) {
            EXPECT_EQ(std::filesystem::read_symlink(link).string(), pointsTo) << "still a link";
        }
        EXPECT_EQ(ReadFileBytes(target),
                  c.targetExists ? std::string(kNew) : "[option]\r\nkugiri=1\r\n");
        EXPECT_EQ(Entries(dotfiles), std::set<std::string>{"Tarvoline.ini"});
        std::set<std::string> expected = {"dotfiles"};
        for (const auto& link : c.links) {
            expected.insert(std::filesystem::path(link.first).filename().string());
        }
        EXPECT_EQ(Entries(folder.path()), expected) << "no temporary file";
    }
}

TEST_F(HostileSettingsFile, AFileTheUserMayNotWriteIsNeverReplaced) {
    openFolderToOthers();
    const std::string shared = folder.make("shared").string();
    ::chmod(shared.c_str(), 0777);
    const std::string othersFile = shared + "/Tarvoline.ini";
    WriteFileBytes(path, kOld);
    ::chmod(path.c_str(), 0444);
    WriteFileBytes(othersFile, kOld);
    ::chmod(othersFile.c_str(), 0644);

    // Made read-only by its owner: not even root writes it, as on Windows.
    const Attempt attempt = ReadAndSave(path);
    EXPECT_EQ(attempt.readValue, 0);
    EXPECT_FALSE(attempt.saved);
    // Root's file, in a folder where the user could make and rename files.
    EXPECT_EQ(AsOtherUser([&] {
                  const Attempt other = ReadAndSave(othersFile);
                  return other.readValue == 0 && !other.saved ? 0 : 1;
              }),
              0);

    for (const auto& [file, mode] : {std::pair{path, 0444u}, std::pair{othersFile, 0644u}}) {
        EXPECT_EQ(ReadFileBytes(file), kOld) << file;
        EXPECT_EQ(Status(file).st_mode & 07777, mode) << file;
        EXPECT_EQ(Status(file).st_uid, 0u) << file;
    }
    EXPECT_EQ(Entries(shared), std::set<std::string>{"Tarvoline.ini"});
}

TEST_F(HostileSettingsFile, AnInPlaceRewriteOnAFullDiskLeavesTheOldFileWhole) {
    // 40 KiB with the user's own section at the end, in a folder the user may not write, with
    // 4 KiB left on the disk; the save adds long paths, more than 4 KiB of them.
    std::string old = "[option]\r\nkugiri=0\r\n";
    const std::string tail = "[tail]\r\nmine=the user's own\r\n";
    old += std::string(40 * 1024 - old.size() - tail.size() - 2, ';') + "\r\n" + tail;
    const std::string longPath = "/home/user/" + std::string(240, 'p');
    const auto save = [&](const std::string& file) {
        PosixFileCalls calls;
        PosixTextFileStore store(calls);
        PrivateProfile profile(store);
        profile.GetPrivateProfileIntA("option", "kugiri", -1, file.c_str());
        for (int j = 0; j < 8; ++j) {
            for (const char* section : {"history_path_list0", "history_path_list1"}) {
                profile.WritePrivateProfileStringA(section, ("path" + std::to_string(j)).c_str(),
                                                   longPath.c_str(), file.c_str());
            }
        }
        profile.WritePrivateProfileStringA("option", "kugiri", "1", file.c_str());
        return profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
    };
    openFolderToOthers();
    const std::filesystem::path disk = folder.make("disk");

    const int result = OnASmallDisk(disk, 64, [&] {
        const std::filesystem::path place = disk / "place";
        const std::string file = (place / "Tarvoline.ini").string();
        std::filesystem::create_directory(place);
        WriteFileBytes(file, old);
        if (::chown(file.c_str(), kOtherUser, kOtherGroup) != 0 ||
            ::chmod(place.c_str(), 0555) != 0 || !FillLeaving((disk / "filler").string(), 4096)) {
            return 10;
        }
        if (AsOtherUser([&] { return save(file) ? 1 : 0; }) != 0) {
            return 11;  // the save must fail
        }
        if (ReadFileBytes(file) != old) {
            return 12;  // and leave every byte of the old file
        }
        std::filesystem::remove(disk / "filler");
        if (AsOtherUser([&] { return save(file) ? 0 : 1; }) != 0) {
            return 13;  // with room, the same save is made in place
        }
        const std::string saved = ReadFileBytes(file);
        const bool whole = saved.find("kugiri=1\r\n") != std::string::npos &&
                           saved.find(tail + "[history_path_list0]") != std::string::npos &&
                           saved.size() > old.size() + 16 * longPath.size();
        return whole && Entries(place) == std::set<std::string>{"Tarvoline.ini"} ? 0 : 14;
    });

    EXPECT_EQ(result, 0) << "10: no fixture, 11: saved, 12: the old file changed, "
                            "13: no save with room, 14: not the whole new file";
}

TEST_F(HostileSettingsFile, AWritableFileThatCannotBeReplacedBesideItselfIsRewrittenInPlace) {
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t fileOwner;
        mode_t fileMode;
    };
    const Case cases[] = {
        {"the folder takes no new files", 0755, kOtherUser, 0644},
        {"a new file could not have the file's owner", 0777, 0, 0664},
    };
    openFolderToOthers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path place = folder.path() / "place";
        std::filesystem::remove_all(place);
        std::filesystem::create_directory(place);
        ::chmod(place.c_str(), c.folderMode);
        const std::string file = (place / "Tarvoline.ini").string();
        WriteFileBytes(file, kOld);
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, kOtherGroup), 0);
        ::chmod(file.c_str(), c.fileMode);
        const ino_t inode = Status(file).st_ino;

        EXPECT_EQ(AsOtherUser([&] { return ReadAndSave(file).saved ? 0 : 1; }), 0);

        EXPECT_EQ(ReadFileBytes(file), kNew);
        const struct stat status = Status(file);
        EXPECT_EQ(status.st_ino, inode) << "the same file, rewritten";
        EXPECT_EQ(status.st_uid, c.fileOwner);
        EXPECT_EQ(status.st_mode & 07777, c.fileMode);
        EXPECT_EQ(Entries(place), std::set<std::string>{"Tarvoline.ini"});
    }
}

}  // namespace
}  // namespace tarvoline::test
