#include <gtest/gtest.h>

#include <fstream>

#include "engine/CreateCommand.h"
#include "support/CreationFixture.h"

namespace tarvoline::test {
namespace {

class HostilePathsTest : public CreationFixture {
  protected:
    void runOn(const std::string& row) {
        rows[0].text = row;
        RunCreateCommand(request, services);
    }
};

TEST_F(HostilePathsTest, OddNamesWorkAndStayInsideTheirBaseFolder) {
    const std::string names[] = {"with space",
                                 "quote\"and'apostrophe",
                                 "comma,semi;colon",
                                 "-leading-dash",
                                 "line\nbreak",
                                 std::string("bad\xff\xfe"
                                             "byte"),
                                 "日本語のフォルダ",
                                 "$(touch pwned) `x` *?",
                                 std::string(255, 'n')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::create_directory(temp.path() / name));
        boxes.then(MessageAnswer::Ok);
        runOn(temp.base() + name);
        EXPECT_TRUE(std::filesystem::is_directory(temp.path() / name / "20040301"));
        EXPECT_EQ(fileManager.opened.back(), temp.base() + name + "/20040301");
        EXPECT_EQ(boxes.texts().back(), "'" + temp.base() + name + "/20040301' を作成します");
    }
    EXPECT_EQ(entries().size(), 2 * std::size(names)) << "nothing else appeared";
    EXPECT_FALSE(exists("pwned"));
}

TEST_F(HostilePathsTest, LinksFilesAndOverlongNames) {
    temp.make("target");
    std::filesystem::create_directory_symlink(temp.path() / "target", temp.path() / "link");
    std::filesystem::create_directory_symlink(temp.path() / "gone", temp.path() / "dangling");
    { std::ofstream(temp.path() / "plain-file") << "x"; }

    boxes.then(MessageAnswer::Ok);
    runOn(temp.base() + "link");
    EXPECT_TRUE(isFolder("target/20040301"));

    for (const std::string& row : {temp.base() + "dangling", temp.base() + "plain-file",
                                   temp.base() + std::string(256, 'n')}) {
        runOn(row);
        EXPECT_EQ(boxes.texts().back(), "'" + row + "/' は存在しません");
    }
    EXPECT_FALSE(exists("gone"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"dangling", "link", "plain-file", "target",
                                                   "target/20040301"}));
}

}  // namespace
}  // namespace tarvoline::test
