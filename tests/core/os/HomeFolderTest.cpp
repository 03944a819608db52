#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "os/linux/HomeFolder.h"
#include "os/linux/XdgDesktopFolder.h"
#include "os/linux/XdgSettingsLocation.h"
#include "support/ScopedEnvironment.h"

namespace tarvoline::test {
namespace {

class HomeFolderTest : public ::testing::TestWithParam<std::optional<std::string>> {};

// A HOME that is not an absolute path would put the desktop and the settings under whatever
// folder the program was started in; the password database knows the real home.
TEST_P(HomeFolderTest, AnyHomeButAnAbsoluteOneIsTakenFromThePasswordDatabase) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const std::string home = entry->pw_dir;
    const ScopedEnvironment environment("HOME", GetParam());
    const ScopedEnvironment noConfig("XDG_CONFIG_HOME", std::nullopt);

    EXPECT_EQ(HomeFolder(), home);
    const std::optional<std::string> desktop = XdgDesktopFolder::fromEnvironment().locate();
    ASSERT_TRUE(desktop.has_value());
    EXPECT_EQ(desktop->rfind(home + "/", 0), 0U) << *desktop;
    EXPECT_EQ(XdgSettingsLocation().userSettingsFolder(), home + "/.config/Tarvoline");
}

INSTANTIATE_TEST_SUITE_P(NotAbsolute, HomeFolderTest,
                         ::testing::Values(std::optional<std::string>("home/user"),
                                           std::optional<std::string>("."),
                                           std::optional<std::string>(""), std::nullopt));

TEST(HomeFolder, AnAbsoluteHomeIsTakenAsItIs) {
    const ScopedEnvironment environment("HOME", "/elsewhere/user");
    EXPECT_EQ(HomeFolder(), "/elsewhere/user");
}

}  // namespace
}  // namespace tarvoline::test
