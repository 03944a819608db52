/*
 * Checks the index from name hashes to offsets: places are entered with add, seal ends the
 * filling, and visit then hands the offsets of one hash to a callback until that returns true.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "settings/NameOffsets.h"

namespace tarvoline::test {
namespace {

// The callback returns false each time, so the visit runs through to the last place of the hash.
std::vector<std::size_t> PlacesOf(const NameOffsets& offsets, std::uint32_t hash) {
    std::vector<std::size_t> places;
    offsets.visit(hash, [&](std::size_t offset) {
        places.push_back(offset);
        return false;
    });
    return places;
}

TEST(NameOffsets, EveryPlaceOfAHashComesBackInTheOrderItWasAdded) {
    // Many places of one hash, interleaved with places of other hashes on both sides of it.
    constexpr std::uint32_t kAtTheEnd = 1665395072;
    NameOffsets offsets;
    std::vector<std::size_t> repeated;
    for (std::size_t i = 0; i < 300; ++i) {
        offsets.add(kAtTheEnd, i * 10);
        repeated.push_back(i * 10);
        // These hashes, 1000 to 1299, have one place each. The added 1 keeps their offsets apart
        // from the repeated hash's: for i = 2 the two are 21 and 20.
        offsets.add(static_cast<std::uint32_t>(1000 + i), i * 10 + 1);
    }
    offsets.seal();

    EXPECT_EQ(PlacesOf(offsets, kAtTheEnd), repeated);
    for (std::uint32_t i = 0; i < 300; ++i) {
        EXPECT_EQ(PlacesOf(offsets, 1000 + i), std::vector<std::size_t>{i * 10 + 1u});
    }
    // Hash 8 was not added, so its visit must make no call.
    EXPECT_TRUE(PlacesOf(offsets, 8).empty());
    EXPECT_TRUE(PlacesOf(NameOffsets(), kAtTheEnd).empty()) << "never sealed";
}

TEST(NameOffsets, AVisitStopsWhereItSaysSo) {
    NameOffsets offsets;
    for (std::size_t i = 0; i < 5; ++i) {
        offsets.add(3, i);
    }
    offsets.seal();
    std::vector<std::size_t> seen;
    offsets.visit(3, [&](std::size_t offset) {
        seen.push_back(offset);
        // Returning true at offset 2 ends the visit, so 3 and 4 are not seen.
        return offset == 2;
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace tarvoline::test
