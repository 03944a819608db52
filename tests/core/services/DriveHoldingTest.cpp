#include <gtest/gtest.h>

#include "services/Drive.h"

namespace tarvoline::test {
namespace {

TEST(DriveHolding, FindsTheDeepestRootThatHoldsTheFolder) {
    struct Case {
        const char* folder;
        int drive;
    };
#ifdef _WIN32
    const std::vector<Drive> drives{{"C:", "C:\\"}, {"D:", "D:\\"}, {"Share", "\\\\nas\\share\\"}};
    const Case cases[] = {
        {"C:\\", 0},
        {"C:\\Users\\y", 0},
        {"D:\\work", 1},
        {"\\\\nas\\share\\", 2},
        {"\\\\nas\\share\\a", 2},
        {"\\\\nas\\other\\a", -1},
        {"E:\\", -1},
    };
#else
    const std::vector<Drive> drives{
        {"/", "/"}, {"/home", "/home"}, {"/media/u/USB", "/media/u/USB"}};
    const Case cases[] = {
        {"/home/u/work", 1}, {"/home", 1}, {"/homework", 0}, {"/media/u/USB", 2}, {"/", 0},
    };
    EXPECT_EQ(DriveHolding({{"/home", "/home"}}, "/srv"), -1);
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(DriveHolding(drives, c.folder), c.drive) << c.folder;
    }
}

}  // namespace
}  // namespace tarvoline::test
