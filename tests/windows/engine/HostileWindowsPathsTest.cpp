#include <gtest/gtest.h>

#include <fstream>

#include "engine/CreateCommand.h"
#include "support/CreationFixture.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

class HostileWindowsPaths : public CreationFixture {
  protected:
    void runOn(const std::string& row) {
        rows[0].text = row;
        RunCreateCommand(request, services);
    }
};

TEST_F(HostileWindowsPaths, OddNamesWorkAndStayInsideTheirBaseFolder) {
    const std::string names[] = {
        "with space",       "comma,semi;colon",
        "-leading-dash",    "percent %PATH% and ^caret",
        "日本語のフォルダ", "ソフト表",  // Shift-JIS trail bytes 0x5C if it were ANSI
        "한국어 😀",         std::string(200, 'n'),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::create_directory(temp.path() / Utf8Path(name)));
        boxes.then(MessageAnswer::Ok);
        runOn(temp.base() + name);
        EXPECT_TRUE(std::filesystem::is_directory(temp.path() / Utf8Path(name) / "20040301"));
        EXPECT_EQ(fileManager.opened.back(), temp.base() + name + "\\20040301");
        EXPECT_EQ(boxes.texts().back(), "'" + temp.base() + name + "\\20040301' を作成します");
    }
    EXPECT_EQ(entries().size(), 2 * std::size(names)) << "nothing else appeared";
}

TEST_F(HostileWindowsPaths, FilesAndOverlongNamesAreNoFolders) {
    { std::ofstream(temp.path() / "plain-file") << "x"; }
    for (const std::string& row : {temp.base() + "plain-file", temp.base() + "plain-file\\below",
                                   temp.base() + std::string(300, 'n')}) {
        runOn(row);
        EXPECT_EQ(boxes.texts().back(), "'" + row + "\\' は存在しません");
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"plain-file"});
}

// A name Windows refuses and a drive that is not there end the run on its error path with the
// system's reason: the rows after it are not handled and nothing is opened.
TEST_F(HostileWindowsPaths, ARefusedNameOrAMissingDriveEndsTheRun) {
    ASSERT_TRUE(std::filesystem::create_directory(temp.path() / "first"));
    ASSERT_TRUE(std::filesystem::create_directory(temp.path() / "later"));
    const std::string missingDrive = std::string(1, UnusedDriveLetter()) + ":\\work";
    for (const std::string& refused :
         {temp.base() + "a|b", temp.base() + "a*b", temp.base() + "quote\"d", missingDrive}) {
        SCOPED_TRACE(refused);
        std::filesystem::remove(temp.path() / "first" / "20040301");
        boxes = ScriptedMessageBoxes();
        boxes.then(MessageAnswer::Ok);
        rows[0].text = temp.base() + "first";
        rows[1].text = refused;
        rows[2].text = temp.base() + "later";
        const CreateOutcome outcome = RunCreateCommand(request, services);
        EXPECT_EQ(outcome.end, CreateEnd::Failed);
        ASSERT_EQ(boxes.texts().size(), 2u);
        const std::string named = "フォルダを正常に作成できませんでした\r\n'" + refused + "\\'\r\n";
        EXPECT_EQ(boxes.texts()[1].rfind(named, 0), 0u) << boxes.texts()[1];
        EXPECT_GT(boxes.texts()[1].size(), named.size()) << "the system's reason follows";
        EXPECT_EQ(outcome.notHandled, std::vector<std::string>{temp.base() + "later\\"});
        EXPECT_TRUE(isFolder("first/20040301")) << "made before the failure, and kept";
        EXPECT_FALSE(exists("later/20040301"));
        EXPECT_TRUE(fileManager.opened.empty());
    }
}

}  // namespace
}  // namespace tarvoline::test
