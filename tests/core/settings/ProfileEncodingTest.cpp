#include <gtest/gtest.h>

#include <string>

#include "base/Utf16.h"
#include "settings/APIDec.h"
#include "support/FileBytes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

// The first line is the section the program reads first; the comment holds characters that only
// survive when the file is written back in its own encoding.
constexpr std::string_view kOld =
    "[option]\r\nkugiri=0\r\n; 日付フォルダ "
    "\xF0\x9F\x93\x81\r\n[history_path0]\r\nOptDir0=True\r\n";
constexpr std::string_view kNew =
    "[option]\r\nkugiri=1\r\n; 日付フォルダ \xF0\x9F\x93\x81\r\n[history_path0]\r\nOptDir0=True\r\n"
    "[added]\r\nkey=value\r\n";

std::string Utf16Bytes(std::string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : Utf8ToUtf16(text)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

TEST(ProfileEncoding, AMarkedFileIsReadAfterItsMarkAndWrittenBackInItsOwnEncoding) {
    struct Case {
        const char* name;
        std::string (*encode)(std::string_view);
    };
    const Case cases[] = {
        {"UTF-8 with a mark",
         [](std::string_view text) { return "\xEF\xBB\xBF" + std::string(text); }},
        {"UTF-16 little-endian", [](std::string_view text) { return Utf16Bytes(text, false); }},
        {"UTF-16 big-endian", [](std::string_view text) { return Utf16Bytes(text, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = (folder.path() / "Tarvoline.ini").string();
        WriteFileBytes(path, c.encode(kOld));
        SystemFileCalls calls;
        SystemTextFileStore store(calls);
        PrivateProfile profile(store);

        EXPECT_EQ(profile.GetPrivateProfileIntA("option", "kugiri", -1, path.c_str()), 0)
            << "the first section is found behind the mark";
        char buffer[8];
        EXPECT_EQ(profile.GetPrivateProfileStringA("history_path0", "OptDir0", "", buffer,
                                                   sizeof buffer, path.c_str()),
                  4u);
        EXPECT_STREQ(buffer, "True");
        EXPECT_TRUE(profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str()));
        EXPECT_TRUE(profile.WritePrivateProfileStringA("added", "key", "value", path.c_str()));
        EXPECT_TRUE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));

        EXPECT_EQ(ReadFileBytes(path), c.encode(kNew)) << "no second [option], the mark kept";
    }
}

std::string UnitBytes(std::u16string_view units, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

TEST(ProfileEncoding, AUtf16FileKeepsTheBytesOfEveryLineTheSaveDoesNotChange) {
    // A user's own keys with code units that are half of no pair, and half a code unit at the
    // end, as a file cut short or written by a careless tool has them.
    constexpr std::u16string_view kOldUnits =
        u"[option]\r\nkugiri=0\r\nmine\xD800=\xDC01\r\n\xDBFF\xDBFF=\xDFFF\xDC00\r\n"
        u"pair=\xD83D\xDCC1\r\n";
    constexpr std::u16string_view kNewUnits =
        u"[option]\r\nkugiri=1\r\nmine\xD800=\xDC01\r\n\xDBFF\xDBFF=\xDFFF\xDC00\r\n"
        u"pair=\xD83D\xDCC1\r\n";
    constexpr std::u16string_view kAddedUnits = u"[added]\r\nkey=value\r\n";
    for (const bool bigEndian : {false, true}) {
        for (const std::string_view tail : {std::string_view(), std::string_view("\x5A")}) {
            for (const bool adding : {false, true}) {
                SCOPED_TRACE(testing::Message() << "big-endian " << bigEndian << ", tail "
                                                << tail.size() << ", adding " << adding);
                TempFolder folder;
                const std::string path = (folder.path() / "Tarvoline.ini").string();
                WriteFileBytes(path, UnitBytes(kOldUnits, bigEndian) + std::string(tail));
                SystemFileCalls calls;
                SystemTextFileStore store(calls);
                PrivateProfile profile(store);

                EXPECT_EQ(profile.GetPrivateProfileIntA("option", "kugiri", -1, path.c_str()), 0);
                profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str());
                if (adding) {
                    profile.WritePrivateProfileStringA("added", "key", "value", path.c_str());
                }
                EXPECT_TRUE(
                    profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));

                std::u16string expected(kNewUnits);
                if (adding) {
                    expected += kAddedUnits;
                }
                EXPECT_EQ(ReadFileBytes(path), UnitBytes(expected, bigEndian) + std::string(tail));
            }
        }
    }
}

}  // namespace
}  // namespace tarvoline::test
