#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "base/FolderPath.h"
#include "base/NaturalOrder.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;

#ifdef _WIN32
TEST(NormalFolder, WritesEveryFolderOneWay) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\", "C:\\"},
        {"c:\\", "C:\\"},
        {"C:\\\\", "C:\\"},
        {"C:\\work\\", "C:\\work"},
        {"C:\\Users\\x\\..\\y\\", "C:\\Users\\y"},
        {"C:/work//2004/./03/", "C:\\work\\2004\\03"},
        {"C:\\..\\..\\work", "C:\\work"},
        {"C:\\ a b \\", "C:\\ a b "},
        {"C:\\日本\\作業", "C:\\日本\\作業"},
        {"\\\\server\\share\\", "\\\\server\\share\\"},
        {"\\\\server\\share", "\\\\server\\share\\"},
        {"\\\\server\\share\\a\\..\\..\\..\\b", "\\\\server\\share\\b"},
        {"//server/share/a/", "\\\\server\\share\\a"},
        {"\\\\server\\share\\..\\x", "\\\\server\\share\\x"},
    };
    for (const auto& [path, normal] : cases) {
        EXPECT_TRUE(IsAbsolute(path)) << path;
        EXPECT_EQ(NormalFolder(path), normal) << path;
    }
    for (const char* relative :
         {"work\\", "C:work", "\\work", "\\\\server", "\\\\server\\", "\\\\server\\..\\x", ""}) {
        EXPECT_FALSE(IsAbsolute(relative)) << relative;
        EXPECT_THROW(NormalFolder(relative), std::invalid_argument) << relative;
    }
}

TEST(NormalFolder, ChainRunsFromTheRootDown) {
    EXPECT_THAT(FolderChain("C:\\"), ElementsAre("C:\\"));
    EXPECT_THAT(FolderChain("C:\\Users\\y"), ElementsAre("C:\\", "C:\\Users", "C:\\Users\\y"));
    EXPECT_THAT(FolderChain("\\\\server\\share\\a"),
                ElementsAre("\\\\server\\share\\", "\\\\server\\share\\a"));
    EXPECT_EQ(JoinFolder("C:\\", "work"), "C:\\work");
    EXPECT_EQ(JoinFolder("C:\\Users", "y"), "C:\\Users\\y");
    EXPECT_EQ(JoinFolder("\\\\server\\share\\", "a"), "\\\\server\\share\\a");
    EXPECT_EQ(FolderName("C:\\Users\\y"), "y");
    EXPECT_EQ(FolderName("C:\\"), "C:\\");
    EXPECT_EQ(FolderName("\\\\server\\share\\"), "\\\\server\\share\\");
    EXPECT_EQ(RootOf("C:\\Users\\y"), "C:\\");
    EXPECT_EQ(RootOf("\\\\server\\share\\a"), "\\\\server\\share\\");
}

TEST(ResolveFolder, TakesRelativePathsFromTheCurrentFolder) {
    EXPECT_EQ(NormalFolder(ResolveFolder("C:\\work", "..\\data\\2004")), "C:\\data\\2004");
    EXPECT_EQ(NormalFolder(ResolveFolder("C:\\work", "\\data")), "C:\\data");
    EXPECT_EQ(ResolveFolder("C:\\work", "D:\\data"), "D:\\data");
    EXPECT_EQ(NormalFolder(ResolveFolder("\\\\server\\share\\a", "b")), "\\\\server\\share\\a\\b");
    EXPECT_EQ(NormalFolder(ResolveFolder("\\\\server\\share\\a", "\\b")), "\\\\server\\share\\b");
    EXPECT_EQ(NormalFolder(ResolveFolder("C:\\work", "c:data")), "C:\\work\\data");
    EXPECT_THROW(ResolveFolder("C:\\work", "D:data"), Failure);
}
#else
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
        {"/C:\\x", "/C:\\x"},
    };
    for (const auto& [path, normal] : cases) {
        EXPECT_EQ(NormalFolder(path), normal) << path;
    }
    for (const char* relative : {"work/", "C:\\", "\\\\server\\share\\", ""}) {
        EXPECT_FALSE(IsAbsolute(relative)) << relative;
        EXPECT_THROW(NormalFolder(relative), std::invalid_argument) << relative;
    }
}

TEST(NormalFolder, ChainRunsFromTheRootDown) {
    EXPECT_THAT(FolderChain("/"), ElementsAre("/"));
    EXPECT_THAT(FolderChain("/home/u"), ElementsAre("/", "/home", "/home/u"));
    EXPECT_EQ(JoinFolder("/", "work"), "/work");
    EXPECT_EQ(JoinFolder("/home", "work"), "/home/work");
    EXPECT_EQ(FolderName("/home/u"), "u");
    EXPECT_EQ(FolderName("/"), "/");
    EXPECT_EQ(RootOf("/home/u"), "/");
}

TEST(ResolveFolder, TakesRelativePathsFromTheCurrentFolder) {
    EXPECT_EQ(NormalFolder(ResolveFolder("/work", "../data/2004")), "/data/2004");
    EXPECT_EQ(ResolveFolder("/work", "/data"), "/data");
    EXPECT_EQ(NormalFolder(ResolveFolder("/", "data")), "/data");
}
#endif

TEST(NaturalLess, OrdersNamesAsAPersonReadsThem) {
    std::vector<std::string> names{"file10", "日本", "B", "10",  "_x",    "7",
                                   "a",      "2",    "A", "007", "File3", "file2"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    EXPECT_THAT(names, ElementsAre("2", "007", "7", "10", "_x", "A", "a", "B", "file2", "File3",
                                   "file10", "日本"));
}

// Names that share a long start part in the middle of a number; the number is still read whole.
TEST(NaturalLess, NamesThatShareTheirStartCompareFromTheWholeNumber) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    const Case cases[] = {
        {"disk 19", "disk 100", true},
        {"disk 100", "disk 19", false},
        {"Photo 1187", "Photo 1041", false},
        {"a007", "a07", true},
        {"a07", "a007", false},
        {"x1y2", "x1y10", true},
        {"abc", "abcd", true},
        {"Abc 2", "abc 10", true},
        {"same 5", "same 5", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
}

}  // namespace
}  // namespace tarvoline::test
