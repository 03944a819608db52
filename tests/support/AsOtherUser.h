#pragma once

#include <sys/types.h>

#include <functional>

namespace tarvoline::test {

// The account without rights that the tests run a step as, since they run as root.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// Runs body in a forked child that has dropped root for kOtherUser and kOtherGroup (with no
// supplementary groups), and gives its result, or -1 when the child could not drop root or did
// not end by itself. body must not use gtest assertions: their failures would stay in the child.
int AsOtherUser(const std::function<int()>& body);

}  // namespace tarvoline::test
