#include <gtest/gtest.h>

#include <string>

#include "base/HomeFolderPath.h"

namespace tarvoline::test {
namespace {

struct Expansion {
    std::string path;
    std::string home;
    std::string expanded;
    friend void PrintTo(const Expansion& row, std::ostream* out) {
        *out << "[" << row.path << "] under [" << row.home << "]";
    }
};

class ExpandHomeFolderTest : public ::testing::TestWithParam<Expansion> {};

TEST_P(ExpandHomeFolderTest, LeadingTildeIsTheHomeFolder) {
    EXPECT_EQ(ExpandHomeFolder(GetParam().path, GetParam().home), GetParam().expanded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandHomeFolderTest,
    ::testing::Values(Expansion{"~", "/home/u", "/home/u"}, Expansion{"~/", "/home/u", "/home/u/"},
                      Expansion{"~/Desktop", "/home/u", "/home/u/Desktop"},
                      Expansion{"~/a b/c/", "/home/u/", "/home/u/a b/c/"},
                      Expansion{"~/work", "/", "/work"}, Expansion{"~", "/", "/"},
                      // Only a leading "~" that is the whole first step.
                      Expansion{"~user/work", "/home/u", "~user/work"},
                      Expansion{"~~/x", "/home/u", "~~/x"},
                      Expansion{"/data/~/x", "/home/u", "/data/~/x"},
                      Expansion{" ~/x", "/home/u", " ~/x"}, Expansion{"", "/home/u", ""},
                      // Without a home folder nothing can be expanded.
                      Expansion{"~/Desktop", "", "~/Desktop"}));

}  // namespace
}  // namespace tarvoline::test
