#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvoline {

// One drive a user can pick: what the drive list shows, and the root folder of its file system.
struct Drive {
    std::string display;
    std::string root;

    bool operator==(const Drive&) const = default;
};

// The index of the drive whose root holds folder (a normal folder), the deepest one when roots
// nest, as "/home" does inside "/"; -1 when none does.
int DriveHolding(const std::vector<Drive>& drives, std::string_view folder);

}  // namespace tarvoline
