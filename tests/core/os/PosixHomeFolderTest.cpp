#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "os/linux/PosixHomeFolder.h"
#include "support/ScopedEnvironment.h"

namespace tarvoline::test {
namespace {

std::string AccountHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? entry->pw_dir : "";
}

TEST(PosixHomeFolder, IsHomeWhenAbsoluteElseTheAccountsHome) {
    {
        const ScopedEnvironment home("HOME", "/srv/someone");
        EXPECT_EQ(PosixHomeFolder().locate(), "/srv/someone");
    }
    for (const std::optional<std::string>& value :
         {std::optional<std::string>("relative/home"), std::optional<std::string>(""),
          std::optional<std::string>()}) {
        const ScopedEnvironment home("HOME", value);
        EXPECT_EQ(PosixHomeFolder().locate(), AccountHome()) << value.value_or("(unset)");
    }
}

}  // namespace
}  // namespace tarvoline::test
