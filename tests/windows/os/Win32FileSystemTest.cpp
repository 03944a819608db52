#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/Failure.h"
#include "os/windows/Win32FileSystem.h"
#include "support/TempFolder.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

class Win32FileSystemTest : public ::testing::Test {
  protected:
    std::string at(const std::string& relative) const { return temp.base() + relative; }

    TempFolder temp;
    Win32FileSystem fileSystem;
};

TEST_F(Win32FileSystemTest, OnlyAnExistingFolderIsAFolder) {
    temp.make("folder");
    { std::ofstream(temp.path() / "file") << "x"; }
    struct Case {
        std::string path;
        bool folder;
    };
    const Case cases[] = {
        {at("folder"), true},   {at("folder\\"), true},          {at("folder/"), true},
        {at("file"), false},    {at("file\\"), false},           {at("file\\below"), false},
        {at("missing"), false}, {at("missing\\below\\"), false}, {at(std::string(300, 'n')), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileSystem.isFolder(c.path), c.folder) << c.path;
    }
}

// A name the system refuses, and a drive letter that names no drive, are no answer about a
// folder: the user hears the system's reason.
TEST_F(Win32FileSystemTest, ARefusedNameOrAMissingDriveIsAFailureNotAMissingFolder) {
    const std::string unusedDrive = std::string(1, UnusedDriveLetter()) + ":";
    for (const std::string& path : {at("a*b"), at("a?b\\"), at("a<b|c"), at("quote\"d\\below"),
                                    unusedDrive + "\\", unusedDrive + "\\work\\"}) {
        try {
            fileSystem.isFolder(path);
            ADD_FAILURE() << "no failure for " << path;
        } catch (const Failure& failure) {
            const std::string what = failure.what();
            EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
            EXPECT_GT(what.size(), path.size() + 2) << "the system's message follows";
        }
    }
}

TEST_F(Win32FileSystemTest, CreatesOneFolderAndAnExistingNameIsNoError) {
    EXPECT_TRUE(fileSystem.createFolder(at("new")));
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "new"));
    EXPECT_FALSE(fileSystem.createFolder(at("new")));
    { std::ofstream(temp.path() / "file") << "x"; }
    EXPECT_FALSE(fileSystem.createFolder(at("file"))) << "a file of that name";
}

TEST_F(Win32FileSystemTest, NamesOutsideTheAnsiCodePageWork) {
    for (const char* name : {"日本語のフォルダ", "한국어", "emoji 😀", "Ünïcödé"}) {
        EXPECT_TRUE(fileSystem.createFolder(at(name))) << name;
        EXPECT_TRUE(std::filesystem::is_directory(temp.path() / Utf8Path(name))) << name;
        EXPECT_TRUE(fileSystem.isFolder(at(name))) << name;
    }
}

TEST_F(Win32FileSystemTest, AnyOtherTroubleIsAFailureWithTheSystemsText) {
    for (const std::string& path : {at("missing\\child"), at("bad*name")}) {
        try {
            fileSystem.createFolder(path);
            ADD_FAILURE() << "no failure for " << path;
        } catch (const Failure& failure) {
            const std::string what = failure.what();
            EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
            EXPECT_GT(what.size(), path.size() + 2) << "the system's message follows";
        }
    }
}

}  // namespace
}  // namespace tarvoline::test
