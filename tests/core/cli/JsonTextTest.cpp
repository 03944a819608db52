#include <gtest/gtest.h>

#include "cli/JsonText.h"

namespace tarvoline::test {
namespace {

TEST(JsonText, EscapesWhatJsonMustAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"作業/2027", R"("作業/2027")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\r\nnext\ttab\x01", R"("line\r\nnext\ttab\u0001")"},
        {"\x7f", "\"\x7f\""},
        // Bytes that start no character, a cut one, an overlong form and a surrogate.
        {"a\xff"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"\xE4\xBD", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(JsonString(text), json) << text;
    }
}

TEST(JsonText, KnowsWellFormedUtf8AndWritesBytesAsHex) {
    EXPECT_TRUE(IsWellFormedUtf8("作業 \xF0\x9F\x93\x81"));
    EXPECT_FALSE(IsWellFormedUtf8("\xF4\x90\x80\x80"));
    EXPECT_FALSE(IsWellFormedUtf8("a\xff"));
    EXPECT_EQ(HexBytes("a\xff\x01"), "61ff01");
}

}  // namespace
}  // namespace tarvoline::test
