#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/Failure.h"
#include "os/linux/MountTableDrives.h"
#include "services/Drive.h"
#include "support/PickerFakes.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using Mount = MountTableDrives::Mount;

std::vector<std::string> Roots(const std::vector<Drive>& drives) {
    std::vector<std::string> roots;
    for (const Drive& drive : drives) {
        EXPECT_EQ(drive.display, drive.root);
        roots.push_back(drive.root);
    }
    return roots;
}

TEST(MountTableDrives, ReadsTheTableWithItsEscapes) {
    EXPECT_THAT(MountTableDrives::parse("/dev/sdb1 /media/u/MY\\040STICK vfat rw,nosuid 0 0\n"
                                        "\n"
                                        "short line\n"
                                        "//nas/a\\134b /mnt/tab\\011here cifs rw 0 0\n"),
                ElementsAre(Mount{"/dev/sdb1", "/media/u/MY STICK", "vfat"},
                            Mount{"//nas/a\\b", "/mnt/tab\there", "cifs"}));
}

TEST(MountTableDrives, OffersTheRootTheHomeAndTheMediaAUserWouldPick) {
    const std::vector<Mount> mounts = MountTableDrives::parse(
        "sysfs /sys sysfs rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sda2 / ext4 rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/sda3 /home ext4 rw 0 0\n"
        "/dev/sdd1 /srv ext4 rw 0 0\n"
        "/dev/sdb1 /media/u/STICK vfat rw 0 0\n"
        "/dev/sdc1 /run/media/u/DISK10 exfat rw 0 0\n"
        "/dev/sdc2 /run/media/u/DISK2 exfat rw 0 0\n"
        "//nas/share /mnt/share cifs rw 0 0\n"
        "tmpfs /mnt/wsl tmpfs rw 0 0\n"
        "systemd-1 /mnt/auto autofs rw 0 0\n"
        "portal /run/user/1000/doc fuse.portal rw 0 0\n");
    EXPECT_THAT(Roots(MountTableDrives::select(mounts, "/home/u")),
                ElementsAre("/", "/home", "/media/u/STICK", "/mnt/share", "/run/media/u/DISK2",
                            "/run/media/u/DISK10"));
}

TEST(MountTableDrives, EdgesOfTheSelection) {
    struct Case {
        const char* label;
        const char* table;
        const char* home;
        std::vector<std::string> roots;
    };
    const Case cases[] = {
        {"home on the root is offered once", "/dev/a / ext4 rw 0 0\n", "/home/u", {"/"}},
        {"the root is offered even when the table lacks it", "", "", {"/"}},
        {"home on a pseudo file system still counts",
         "overlay / overlay rw 0 0\ntmpfs /home tmpfs rw 0 0\n",
         "/home/u/",
         {"/", "/home"}},
        {"a folder mounted again shows the last mount",
         "/dev/a / ext4 rw 0 0\n/dev/b /mnt/x ext4 rw 0 0\ntmpfs /mnt/x tmpfs rw 0 0\n"
         "/dev/c /mnt/y ext4 rw 0 0\n/dev/d /mnt/y/ vfat rw 0 0\n",
         "",
         {"/", "/mnt/y"}},
        {"a relative home has no drive",
         "/dev/a / ext4 rw 0 0\n/dev/b /srv ext4 rw 0 0\n",
         "srv",
         {"/"}},
        {"the mount folders themselves",
         "/dev/a /mnt ext4 rw 0 0\n/dev/b /media ext4 rw 0 0\n",
         "",
         {"/", "/media", "/mnt"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Roots(MountTableDrives::select(MountTableDrives::parse(c.table), c.home)),
                  c.roots)
            << c.label;
    }
}

class MountTableDrivesOnDisk : public ::testing::Test {
  protected:
    void writeTable(const std::string& text) const { std::ofstream(table) << text; }

    TempFolder temp;
    std::string home = (temp.path() / "home").string();
    std::string table = (temp.path() / "mounts").string();
    Drive root{"/", "/"};
    Drive homeDrive{home, home};
};

TEST_F(MountTableDrivesOnDisk, EntersTheCurrentFolderOnItsOwnDriveAndTheRootElsewhere) {
    writeTable("/dev/a / ext4 rw 0 0\n/dev/b " + home + " ext4 rw 0 0\n");
    const FixedProcessFolders inHome(home + "/u/work", std::nullopt);
    MountTableDrives drives(inHome, home + "/u", table);
    EXPECT_THAT(drives.list(), ElementsAre(root, homeDrive));
    EXPECT_EQ(drives.enter(homeDrive), home + "/u/work");
    EXPECT_EQ(drives.enter(root), "/");

    const FixedProcessFolders nowhere(std::nullopt, std::nullopt);
    EXPECT_EQ(MountTableDrives(nowhere, home + "/u", table).enter(homeDrive), home);
}

TEST_F(MountTableDrivesOnDisk, ListsStraightFromTheTableAsTheParsedEntriesSay) {
    const std::string text =
        "/dev/a / ext4 rw 0 0\n"
        "/dev/b /srv ext4 rw 0 0\n"
        "/dev/c /srv/u ext4 rw 0 0\n"
        "/dev/d /srv/u tmpfs rw 0 0\n"
        "tmpfs /srv/u/x/y tmpfs rw 0 0\n"
        "/dev/e\t/media/u/MY\\040STICK  vfat rw 0 0\n"
        "/dev/f /mnt/y// ext4 rw 0 0\n"
        "/dev/g relative ext4 rw 0 0\n"
        "/dev/h /mnt/gone ext4 rw 0 0\n"
        "tmpfs /mnt/gone tmpfs rw 0 0\n"
        "/dev/i /run/media/u/DISK\\0402 exfat rw 0 0";
    writeTable(text);
    const FixedProcessFolders process(std::nullopt, std::nullopt);
    const std::vector<std::string> expected{"/", "/media/u/MY STICK", "/mnt/y",
                                            "/run/media/u/DISK 2", "/srv/u"};
    EXPECT_EQ(Roots(MountTableDrives(process, "/srv/u/x", table).list()), expected);
    EXPECT_EQ(Roots(MountTableDrives::select(MountTableDrives::parse(text), "/srv/u/x")), expected);
}

TEST_F(MountTableDrivesOnDisk, DriveNoLongerMountedCannotBeEntered) {
    const FixedProcessFolders process("/", std::nullopt);
    MountTableDrives drives(process, home + "/u", table);
    writeTable("/dev/a / ext4 rw 0 0\n");
    try {
        drives.enter(homeDrive);
        ADD_FAILURE() << "entered a drive that is gone";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), std::strerror(ENODEV));
    }
    std::filesystem::remove(table);
    EXPECT_THAT(drives.list(), ElementsAre(root));
}

}  // namespace
}  // namespace tarvoline::test
