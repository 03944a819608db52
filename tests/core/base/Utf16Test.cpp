#include <gtest/gtest.h>

#include "base/Utf16.h"

namespace tarvoline::test {
namespace {

TEST(Utf16, RoundTripsEveryKindOfCharacter) {
    // ASCII, two-byte, Japanese (three-byte), the full-width bracket of the separator list, and
    // a character outside the basic plane (a surrogate pair).
    const std::string text = "C:\\work é 日付＋時間 （） \xF0\x9F\x93\x81";
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"C:\\work é 日付＋時間 （） \U0001F4C1");
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf16, MalformedInputBecomesTheReplacementCharacter) {
    const std::pair<std::string, std::u16string> bytes[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},                            // a byte that starts nothing
        {"a\xE6\x97", u"a\uFFFD\uFFFD"},          // a sequence cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // an overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
    };
    for (const auto& [utf8, utf16] : bytes) {
        EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
    }
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tarvoline::test
