#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "settings/APIDec.h"
#include "support/FileBytes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

// A settings file in a fresh folder, read through the real file system.
class ProfileRead : public ::testing::Test {
  protected:
    void useFile(std::string_view bytes) { WriteFileBytes(path, bytes); }
    std::string read(const char* section, const char* key, const char* defaultText = "",
                     std::uint32_t size = 255) {
        std::string buffer(size + 1, '#');
        const std::uint32_t count = profile.GetPrivateProfileStringA(
            section, key, defaultText, buffer.data(), size, path.c_str());
        EXPECT_EQ(buffer[count], '\0') << "the copy ends with a NUL";
        EXPECT_EQ(buffer[size], '#') << "nothing is written past the buffer";
        return buffer.substr(0, count);
    }

    TempFolder folder;
    std::string path = (folder.path() / "Tarvoline.ini").string();
    SystemFileCalls calls;
    SystemTextFileStore store{calls};
    PrivateProfile profile{store};
};

TEST_F(ProfileRead, NamesAndValuesAsWindowsReadsThem) {
    useFile(
        "; top comment\n"
        "before=outside any section\n"
        "  [ Option ]  trailing text\n"
        "  Date_Format\t=\t3  \n"
        "quoted = \"  spaced  \"\n"
        "single='x'\n"
        "mismatched=\"x'\n"
        "lonequote=\"\n"
        "empty=\n"
        "inner = a = b\n"
        "date_format=9\n"
        ";kugiri=1\n"
        "no equals sign\n"
        "[option]\n"
        "kugiri=7\n"
        "[other]\n"
        "a=1\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"option", "date_format", "3"},     // case and blanks around names; the first key wins
        {"OPTION", " DATE_FORMAT\t", "3"},  // the caller's names lose their blanks too
        {"option", "quoted", "  spaced  "},
        {"option", "single", "x"},
        {"option", "mismatched", "\"x'"},
        {"option", "lonequote", "\""},
        {"option", "empty", ""},
        {"option", "inner", "a = b"},
        {"option", "kugiri", "default"},  // a comment is no key; the second [option] is not read
        {"option", "no equals sign", "default"},
        {"other", "a", "1"},
        {"", "before", "default"},
        {"missing", "a", "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
    }
}

TEST_F(ProfileRead, EveryKindOfLineBreakEndsALine) {
    const char* files[] = {
        "[s]\r\na=1\r\nb=2\r\n[t]\r\nc=3\r\n",
        "[s]\na=1\nb=2\n[t]\nc=3\n",
        "[s]\ra=1\rb=2\r[t]\rc=3\r",
        "[s]\r\na=1\rb=2\n[t]\n\rc=3",
    };
    for (const char* file : files) {
        TempFolder other;
        const std::string otherPath = (other.path() / "Tarvoline.ini").string();
        WriteFileBytes(otherPath, file);
        char buffer[8];
        std::string got;
        for (const char* key : {"a", "b"}) {
            profile.GetPrivateProfileStringA("s", key, "?", buffer, sizeof buffer,
                                             otherPath.c_str());
            got += buffer;
        }
        profile.GetPrivateProfileStringA("t", "c", "?", buffer, sizeof buffer, otherPath.c_str());
        got += buffer;
        EXPECT_EQ(got, "123") << ::testing::PrintToString(std::string(file));
    }
}

TEST_F(ProfileRead, OnlyABracketThatOpensItsLineStartsASection) {
    useFile(
        " \t[first]\n"
        "path=C:\\[old]\n"
        "x [fake]\n"
        "a=1\n"
        "\t [fake]=2\n"
        "b=[x]\r"
        "  [second]\r"
        "a=3\r\n"
        "[[third]]\n"
        "a=4");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"first", "path", "C:\\[old]"},
        {"first", "a", "1"},
        {"old", "a", "default"},
        {"fake", "a", "default"},
        // "\t [fake]=2" opens a section, as any line that starts with "[" does.
        {"fake", "b", "[x]"},
        {"second", "a", "3"},
        {"[third", "a", "4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
    }
}

// Lines are looked through several bytes at a time: a break at any place among them ends the line.
TEST_F(ProfileRead, ALineBreakEndsALineWhereverItFalls) {
    std::string file = "[s]\n";
    for (std::size_t length = 0; length < 20; ++length) {
        file += "k" + std::to_string(length) + "=" + std::string(length, 'v') +
                (length % 3 == 0   ? "\r\n"
                 : length % 3 == 1 ? "\r"
                                   : "\n");
    }
    useFile(file);
    for (std::size_t length = 0; length < 20; ++length) {
        const std::string key = "k" + std::to_string(length);
        EXPECT_EQ(read("s", key.c_str(), "default"), std::string(length, 'v')) << key;
    }
}

TEST_F(ProfileRead, TextsAreCutToWholeCharactersThatFitTheBuffer) {
    const std::string long300(300, 'p');
    const std::string aroundLimit = std::string(253, 'a') + "あ";  // its 3 bytes cross 254
    useFile("[s]\r\nfalse=False\r\ntrue= True \r\nsix=Falsey\r\nlong=" + long300 +
            "\r\nwide=" + aroundLimit + "\r\n");
    struct Case {
        const char* key;
        const char* defaultText;
        std::uint32_t size;
        std::string expected;
    };
    const Case cases[] = {
        {"false", "", 1, ""},
        {"false", "", 6, "False"},
        {"true", "", 6, "True"},
        {"six", "", 6, "False"},
        {"long", "", 255, std::string(254, 'p')},
#ifndef _WIN32
        // UTF-8 is the file's encoding here; the ANSI code page's cut has its own Windows tests.
        {"wide", "", 255, std::string(253, 'a')},
        {"wide", "", 257, aroundLimit},
        {"missing", "あいう", 8, "あい"},
#endif
        {"missing", "abcdef", 4, "abc"},
        {"missing", "dflt  ", 255, "dflt"},  // a default loses its trailing spaces
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read("s", c.key, c.defaultText, c.size), c.expected) << c.key << " " << c.size;
    }
}

TEST_F(ProfileRead, NothingIsCopiedWithoutRoom) {
    useFile("[s]\nk=v\n");
    char buffer[2] = {'#', '#'};
    EXPECT_EQ(profile.GetPrivateProfileStringA("s", "k", "", buffer, 0, path.c_str()), 0u);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(profile.GetPrivateProfileStringA("s", "k", "", nullptr, 2, path.c_str()), 0u);
    EXPECT_EQ(read("s", "k", nullptr), "v");
    EXPECT_EQ(read("s", "missing", nullptr), "");
}

TEST_F(ProfileRead, NumbersAreTheLeadingSignedDecimal) {
    useFile(
        "[option]\n"
        "digits=12abc\nminus=-1\nplus=+5\nword=abc\nsign=-\nquoted=\" 7\"\nempty=\n"
        "huge=99999999999\nsmall=-99999999999\nlowest=-2147483648\n");
    struct Case {
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {"digits", 12},    {"minus", -1},      {"plus", 5},         {"word", 0},
        {"sign", 0},       {"quoted", 7},      {"empty", -3},       {"missing", -3},
        {"huge", INT_MAX}, {"small", INT_MIN}, {"lowest", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profile.GetPrivateProfileIntA("option", c.key, -3, path.c_str()), c.expected)
            << c.key;
    }
    EXPECT_EQ(profile.GetPrivateProfileIntA("nowhere", "digits", 4, path.c_str()), 4);
}

TEST_F(ProfileRead, AMissingFileGivesTheDefaultsAndIsNotCreated) {
    EXPECT_EQ(read("option", "date_time0", "", 6), "");
    EXPECT_EQ(read("option", "date_time0", "dflt", 6), "dflt");
    EXPECT_EQ(profile.GetPrivateProfileIntA("option", "window_open", -1, path.c_str()), -1);
    EXPECT_TRUE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProfileRead, TheFileIsReadOnceAtTheFirstAccess) {
    useFile("[s]\nk=before\n");
    EXPECT_EQ(read("s", "k"), "before");
    useFile("[s]\nk=changed by hand\n");
    EXPECT_EQ(read("s", "k"), "before");
}

TEST_F(ProfileRead, AFileThatCannotBeReadIsNeverWrittenOver) {
    std::filesystem::create_directory(path);
    EXPECT_EQ(read("s", "k", "dflt"), "dflt");
    EXPECT_FALSE(profile.WritePrivateProfileStringA("s", "k", "v", path.c_str()));
    EXPECT_FALSE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace tarvoline::test
