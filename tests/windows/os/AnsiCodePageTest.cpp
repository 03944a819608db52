#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "services/CodePage.h"
#include "settings/CharacterCut.h"

namespace tarvoline::test {
namespace {

// The Windows test run sets the code page through the locale: Western (1252) for the whole
// suite, Japanese (932) for the suites named Cp932.
class Cp1252CodePage : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(::GetACP(), 1252u) << "run with LC_ALL=C.UTF-8"; }
};

class Cp932CodePage : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(::GetACP(), 932u) << "run with LC_ALL=ja_JP.UTF-8"; }
};

TEST_F(Cp1252CodePage, HoldsWesternTextAndReplacesWhatItCannot) {
    EXPECT_EQ(ToSystemCodePage("café"), "caf\xE9");
    EXPECT_EQ(FromSystemCodePage("caf\xE9"), "café");
    EXPECT_EQ(ToSystemCodePage("C:\\日本"), "C:\\??");
    EXPECT_EQ(ToSystemCodePage(""), "");
    // Every byte is a character of its own.
    EXPECT_EQ(CutLength("\x82\xA0\x82\xA0", 3), 3u);
}

TEST_F(Cp932CodePage, IsShiftJisBothWays) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"日本語", "\x93\xFA\x96\x7B\x8C\xEA"},
        {"C:\\ソフト\\表", "C:\\\x83\x5C\x83\x74\x83\x67\\\x95\x5C"},  // trail bytes 0x5C
        {"ﾃｽﾄ", "\xC3\xBD\xC4"},                                       // one byte each
        {"１２", "\x82\x50\x82\x51"},
        {"abc", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToSystemCodePage(c.text), c.bytes) << c.text;
        EXPECT_EQ(FromSystemCodePage(c.bytes), c.text) << c.text;
    }
    EXPECT_EQ(ToSystemCodePage("한"), "?") << "outside the code page";
}

TEST_F(Cp932CodePage, ACutNeverSplitsADoubleByteCharacter) {
    // "a", "あ" (2 bytes), "ｱ" (1 byte), "ソ" (2 bytes, the second one 0x5C)
    const std::string text = "a\x82\xA0\xB1\x83\x5C";
    const std::size_t expected[] = {0, 1, 1, 3, 4, 4, 6};
    for (std::size_t limit = 0; limit < std::size(expected); ++limit) {
        EXPECT_EQ(CutLength(text, limit), expected[limit]) << limit;
    }
    EXPECT_EQ(CharacterLength("ab\x82", 2), 1u) << "a lead byte at the end stands alone";
    EXPECT_EQ(CharacterLength(std::string_view("\x82\0", 2), 0), 1u) << "a NUL is no trail";
}

}  // namespace
}  // namespace tarvoline::test
