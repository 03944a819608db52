#include <gtest/gtest.h>

#include "settings/CharacterCut.h"

namespace tarvoline::test {
namespace {

TEST(CutLength, EndsBetweenCharacters) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::size_t expected;
    };
    const Case cases[] = {
        {"abc", 5, 3},        {"abあ", 4, 2},               // あ takes bytes 2 to 4
        {"abあ", 5, 5},       {"a\xF0\x9F\x98\x80", 4, 1},  // a four-byte character
        {"a\x80\x80z", 2, 2},  // stray continuation bytes are characters of their own
        {"a\xE3\x81", 2, 2},   // a lead byte whose character never ends
        {"\xE3\x81z", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutLength(c.text, c.maxBytes), c.expected)
            << ::testing::PrintToString(c.text) << " " << c.maxBytes;
    }
}

}  // namespace
}  // namespace tarvoline::test
