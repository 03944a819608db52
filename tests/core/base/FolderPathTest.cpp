#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/FolderPath.h"
#include "base/NaturalOrder.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;

TEST(NormalFolder, WritesEveryFolderOneWay) {
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"//", "/"},
        {"/work/", "/work"},
        {"/work//2004/./03/", "/work/2004/03"},
        {"/work/2004/../2005", "/work/2005"},
        {"/..", "/"},
        {"/../work", "/work"},
        {"/ a b /", "/ a b "},
    };
    for (const auto& [path, normal] : cases) {
        EXPECT_EQ(NormalFolder(path), normal) << path;
    }
    EXPECT_THROW(NormalFolder("work/"), std::invalid_argument);
}

TEST(NormalFolder, ChainRunsFromTheRootDown) {
    EXPECT_THAT(FolderChain("/"), ElementsAre("/"));
    EXPECT_THAT(FolderChain("/home/u"), ElementsAre("/", "/home", "/home/u"));
    EXPECT_EQ(JoinFolder("/", "work"), "/work");
    EXPECT_EQ(JoinFolder("/home", "work"), "/home/work");
    EXPECT_EQ(FolderName("/home/u"), "u");
    EXPECT_EQ(FolderName("/"), "/");
}

TEST(NaturalLess, OrdersNamesAsAPersonReadsThem) {
    std::vector<std::string> names{"file10", "日本", "B", "10",  "_x",    "7",
                                   "a",      "2",    "A", "007", "File3", "file2"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    EXPECT_THAT(names, ElementsAre("2", "007", "7", "10", "_x", "A", "a", "B", "file2", "File3",
                                   "file10", "日本"));
}

}  // namespace
}  // namespace tarvoline::test
