#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/Failure.h"
#include "os/linux/LinuxProcessFolders.h"
#include "os/linux/PosixFolderLister.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;

TEST(PosixFolderLister, ListsVisibleFoldersAndLinksToFoldersInNaturalOrder) {
    TempFolder temp;
    for (const char* folder : {"b", "a10", "a2", " x", ".hidden", "a2/inner"}) {
        temp.make(folder);
    }
    std::ofstream(temp.path() / "file.txt") << "not a folder";
    std::filesystem::create_directory_symlink(temp.path() / "a2", temp.path() / "link");
    std::filesystem::create_directory_symlink(temp.path() / "gone", temp.path() / "dangling");
    std::filesystem::create_symlink(temp.path() / "file.txt", temp.path() / "file-link");

    PosixFolderLister lister;
    EXPECT_THAT(lister.subfolders(temp.path().string()),
                ElementsAre(" x", "a2", "a10", "b", "link"));
    EXPECT_THAT(lister.subfolders((temp.path() / "b").string()), ElementsAre());
}

TEST(PosixFolderLister, FolderThatCannotBeReadGivesThePlatformsDescription) {
    TempFolder temp;
    std::ofstream(temp.path() / "file.txt") << "not a folder";
    PosixFolderLister lister;
    const std::pair<std::string, int> cases[] = {{(temp.path() / "missing").string(), ENOENT},
                                                 {(temp.path() / "file.txt").string(), ENOTDIR}};
    for (const auto& [folder, error] : cases) {
        try {
            lister.subfolders(folder);
            ADD_FAILURE() << folder << " was listed";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.reason(), std::strerror(error)) << folder;
            EXPECT_EQ(failure.what(), folder + ": " + std::strerror(error));
        }
    }
}

TEST(LinuxProcessFolders, KnowsTheCurrentFolderTheProgramsFolderAndWhereDialogsStart) {
    const LinuxProcessFolders process;
    EXPECT_EQ(process.currentFolder(), std::filesystem::current_path().string());
    const std::optional<std::string> program = process.programFolder();
    ASSERT_TRUE(program.has_value());
    EXPECT_TRUE(std::filesystem::is_regular_file(*program + "/core_tests")) << *program;
    // A build's own program is no installed copy: its dialogs start beside it.
    EXPECT_EQ(process.startFolder(), program);
}

}  // namespace
}  // namespace tarvoline::test
