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

TEST_F(HostileWindowsPaths, FilesInvalidNamesAndOverlongNamesAreNoFolders) {
    { std::ofstream(temp.path() / "plain-file") << "x"; }
    for (const std::string& row :
         {temp.base() + "plain-file", temp.base() + "a*b", temp.base() + "a|b",
          temp.base() + "quote\"d", temp.base() + std::string(300, 'n')}) {
        runOn(row);
        EXPECT_EQ(boxes.texts().back(), "'" + row + "\\' は存在しません");
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"plain-file"});
}

}  // namespace
}  // namespace tarvoline::test
