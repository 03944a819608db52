#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "os/windows/LogicalDrives.h"
#include "support/PickerFakes.h"

namespace tarvoline::test {
namespace {

using ::testing::Contains;

TEST(LogicalDrives, OffersTheDrivesAndEntersTheCurrentFolderOnItsOwnDrive) {
    const FixedProcessFolders onC("C:\\users\\x", std::nullopt);
    LogicalDrives drives(onC);
    const std::vector<Drive> offered = drives.list();
    ASSERT_THAT(offered, Contains(Drive{"C:", "C:\\"}));
    EXPECT_EQ(drives.enter({"C:", "C:\\"}), "C:\\users\\x");

    const FixedProcessFolders elsewhere("D:\\work", std::nullopt);
    EXPECT_EQ(LogicalDrives(elsewhere).enter({"C:", "C:\\"}), "C:\\");
    // A letter no drive has: the system's own reason, not a box of its own.
    EXPECT_THROW(drives.enter({"Q:", "Q:\\"}), Failure);
}

}  // namespace
}  // namespace tarvoline::test
