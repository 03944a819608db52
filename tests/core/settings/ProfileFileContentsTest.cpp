/*
 * Runs a table of edits against a ProfileDocument and checks the bytes that ProfileFileContents
 * hands out for the result. Each case parses a starting text, edits the document in memory, and
 * joins the pieces passed to the write callback into one string. The size reported by the contents
 * is held against the same expected string, so the count and the bytes cannot drift apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "settings/ProfileFileContents.h"

namespace tarvoline::test {
namespace {

using namespace std::string_literals;

// The edges of a document handed out in pieces: lines without a break at the end of the file,
// removed lines and sections at its ends, and every kind of line break.
TEST(ProfileFileContents, TheBytesOfEveryEditAreHandedOutAndCountedExactly) {
    // The starting text is given decoded, without a mark; expected is the encoded output, mark and
    // tail included.
    struct Case {
        const char* name;
        std::string text;
        std::function<void(ProfileDocument&)> edit;
        ProfileEncoding encoding;
        std::string tail;
        // The UTF-16 rows need the s suffix, since a plain literal would end at its first zero
        // byte. They are also split before the digit 2, because "\0" followed by "2" would be read
        // as one octal escape.
        std::string expected;
    };
    const Case cases[] = {
        {"a new file", "", [](ProfileDocument& d) { d.setValue("s", "k", "v"); },
         ProfileEncoding::SystemCodePage, "", "[s]\r\nk=v\r\n"},
        {"nothing changed", "[a]\nk=1", [](ProfileDocument&) {}, ProfileEncoding::SystemCodePage,
         "", "[a]\nk=1"},
        {"a key added after a last line without a break", "[a]\nx=1",
         [](ProfileDocument& d) { d.setValue("a", "y", "2"); }, ProfileEncoding::SystemCodePage, "",
         "[a]\nx=1\ny=2\n"},
        {"a changed last line without a break", "[a]\r\nx=1",
         [](ProfileDocument& d) { d.setValue("a", "x", "2"); }, ProfileEncoding::SystemCodePage, "",
         "[a]\r\nx=2"},
        {"the last line without a break removed, a key added", "[a]\r\nx=1\r\ny=1",
         [](ProfileDocument& d) {
             // This takes away the only line without a break, so z is written as a full line
             // ending in CR LF.
             d.removeKey("a", "y");
             d.setValue("a", "z", "3");
         },
         ProfileEncoding::SystemCodePage, "", "[a]\r\nx=1\r\nz=3\r\n"},
        {"the first and the last section removed, one added",
         "[a]\r\nk=1\r\n[b]\r\nk=2\r\n[c]\r\nk=3",
         [](ProfileDocument& d) {
             // Only the middle section is left. The added section follows "k=2\r\n" directly, with
             // no blank line between them.
             d.removeSection("a");
             d.removeSection("c");
             d.setValue("d", "k", "4");
         },
         ProfileEncoding::SystemCodePage, "", "[b]\r\nk=2\r\n[d]\r\nk=4\r\n"},
        {"a middle section removed before a last line without a break",
         "[a]\r\nk=1\r\n[b]\r\nk=2\r\n[c]\r\nk=3",
         [](ProfileDocument& d) {
             // The untouched last line "k=3" has no break of its own, so one must be written
             // before "[d]" or the two would run together.
             d.removeSection("b");
             d.setValue("d", "k", "4");
         },
         ProfileEncoding::SystemCodePage, "", "[a]\r\nk=1\r\n[c]\r\nk=3\r\n[d]\r\nk=4\r\n"},
        {"a section added after a comment without a break", "; only a comment",
         [](ProfileDocument& d) { d.setValue("s", "k", "v"); }, ProfileEncoding::SystemCodePage, "",
         "; only a comment\r\n[s]\r\nk=v\r\n"},
        {"every section removed", "[a]\r\nk=1\r\n",
         [](ProfileDocument& d) { d.removeSection("a"); }, ProfileEncoding::SystemCodePage, "", ""},
        {"line breaks of CR alone", "[a]\rk=1\r\r; end\r",
         [](ProfileDocument& d) {
             // The value is replaced in place, and n goes right after it, before the blank line
             // and the comment. Both lines end in the CR that the file uses.
             d.setValue("a", "k", "2");
             d.setValue("a", "n", "3");
         },
         ProfileEncoding::SystemCodePage, "", "[a]\rk=2\rn=3\r\r; end\r"},
        {"UTF-8, its mark first", "[a]\r\nk=1\r\n",
         [](ProfileDocument& d) { d.setValue("a", "k", "日付"); }, ProfileEncoding::Utf8, "",
         "\xEF\xBB\xBF[a]\r\nk=日付\r\n"},
        {"UTF-8, an empty file", "", [](ProfileDocument& d) { d.removeSection("a"); },
         ProfileEncoding::Utf8, "", "\xEF\xBB\xBF"},
        {"UTF-16 with half a code unit at the end", "[a]\r\nk=1\r\n",
         [](ProfileDocument& d) { d.setValue("a", "k", "2"); }, ProfileEncoding::Utf16LittleEndian,
         "\x41",
         "\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0"
         "2\0\r\0\n\0\x41"s},
        {"UTF-16 big-endian", "[a]\n", [](ProfileDocument& d) { d.setValue("a", "k", "2"); },
         ProfileEncoding::Utf16BigEndian, "",
         "\xFE\xFF\0[\0a\0]\0\n\0k\0=\0"
         "2\0\n"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileDocument document(c.text);
        c.edit(document);

        const ProfileFileContents contents(document, c.encoding, c.tail);
        std::string written;
        // A string_view owns nothing, so each piece is copied while the callback runs.
        contents.write([&](std::string_view piece) { written += piece; });

        EXPECT_EQ(written, c.expected);
        // The mark and the tail count too: the little-endian case has 2 bytes of mark, 10 code
        // units of 2 bytes and 1 byte of tail, 23 in all.
        EXPECT_EQ(contents.size(), c.expected.size());
    }
}

}  // namespace
}  // namespace tarvoline::test
