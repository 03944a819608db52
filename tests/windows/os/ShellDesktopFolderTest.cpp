#include <gtest/gtest.h>

#include "engine/getPath.h"
#include "os/windows/ShellDesktopFolder.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

TEST(ShellDesktopFolder, IsTheUsersExistingDesktopFolderWithoutATrailingSeparator) {
    const ShellDesktopFolder desktop;
    const std::optional<std::string> folder = desktop.locate();
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(std::filesystem::is_directory(Utf8Path(*folder))) << *folder;
    EXPECT_NE(folder->back(), '\\');
    EXPECT_EQ(GetDesktopPath(desktop), *folder + "\\");
}

}  // namespace
}  // namespace tarvoline::test
