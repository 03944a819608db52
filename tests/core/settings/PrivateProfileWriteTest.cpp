#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/APIDec.h"
#include "support/FileBytes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

class ProfileWrite : public ::testing::Test {
  protected:
    bool write(const char* section, const char* key, const char* value) {
        return profile.WritePrivateProfileStringA(section, key, value, path.c_str());
    }
    bool commit() { return write(nullptr, nullptr, nullptr); }
    // What a fresh run reads from the file on disk.
    std::string readBack(const char* section, const char* key) {
        PrivateProfile fresh(store);
        char buffer[255];
        fresh.GetPrivateProfileStringA(section, key, "<missing>", buffer, sizeof buffer,
                                       path.c_str());
        return buffer;
    }

    TempFolder folder;
    std::string path = (folder.path() / "Tarvoline.ini").string();
    SystemFileCalls calls;
    SystemTextFileStore store{calls};
    PrivateProfile profile{store};
};

TEST_F(ProfileWrite, ANewFileHasItsSectionsInTheOrderOfTheirFirstWriteAndCrlf) {
    EXPECT_TRUE(write("history_path0", "OptDir0", "True"));
    EXPECT_TRUE(write("option", "date_format", "0"));
    EXPECT_TRUE(write("history_path0", "OptDir1", "False"));
    EXPECT_TRUE(write("option", "kugiri", ""));
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing reaches the disk before the commit";

    EXPECT_TRUE(commit());

    EXPECT_EQ(ReadFileBytes(path),
              "[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n"
              "[option]\r\ndate_format=0\r\nkugiri=\r\n");
}

TEST_F(ProfileWrite, AHandEditedFileKeepsEveryOtherLineByteForByte) {
    WriteFileBytes(path,
                   "; Tarvoline settings, edited by hand\n"
                   "[history_path0]\n"
                   "OptDir0 = True   \n"
                   "mine=keep me\n"
                   "\n"
                   "; about the options\n"
                   "[Option]\n"
                   "\tdate_format\t=  \"2\"\n"
                   "unknown_key=x\n"
                   "; a note at the end of the section\n"
                   "\n"
                   "[someone_else]\n"
                   "k=v");
    write("history_path0", "OptDir0", "False");
    write("option", "date_format", "4");
    write("history_path0", "OptDir1", "True");
    write("option", "auto_exit", "1");
    write("someone_else", "added", "1");
    write("history_path_list0", "path0", "/data/2024");

    ASSERT_TRUE(commit());

    EXPECT_EQ(ReadFileBytes(path),
              "; Tarvoline settings, edited by hand\n"
              "[history_path0]\n"
              "OptDir0 = False\n"
              "mine=keep me\n"
              "OptDir1=True\n"
              "\n"
              "; about the options\n"
              "[Option]\n"
              "\tdate_format\t=  4\n"
              "unknown_key=x\n"
              "auto_exit=1\n"
              "; a note at the end of the section\n"
              "\n"
              "[someone_else]\n"
              "k=v\n"
              "added=1\n"
              "[history_path_list0]\n"
              "path0=/data/2024\n");
}

TEST_F(ProfileWrite, AddedLinesTakeTheFilesOwnLineBreak) {
    const char* breaks[] = {"\r\n", "\n", "\r"};
    for (const char* lineBreak : breaks) {
        const std::string br = lineBreak;
        WriteFileBytes(path, "[a]" + br + "k=1" + br);
        PrivateProfile fresh(store);
        fresh.WritePrivateProfileStringA("a", "n", "2", path.c_str());
        fresh.WritePrivateProfileStringA("b", "m", "3", path.c_str());
        ASSERT_TRUE(fresh.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));
        EXPECT_EQ(ReadFileBytes(path),
                  "[a]" + br + "k=1" + br + "n=2" + br + "[b]" + br + "m=3" + br)
            << ::testing::PrintToString(br);
    }
}

TEST_F(ProfileWrite, TheFirstOfTwoEqualSectionsAndKeysIsTheOneWritten) {
    WriteFileBytes(path, "[s]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\nonly_here=4\r\n");
    write("s", "K", "changed");
    write("s", "only_here", "5");
    ASSERT_TRUE(commit());
    EXPECT_EQ(ReadFileBytes(path),
              "[s]\r\nk=changed\r\nk=2\r\nonly_here=5\r\n[S]\r\nk=3\r\nonly_here=4\r\n");
}

TEST_F(ProfileWrite, RemovingTheFirstOfTwoEqualSectionsMakesTheNextOneTheSection) {
    WriteFileBytes(path, "[s]\nk=1\n[t]\nk=t\n[ S ]\nk=2\n[s]\nk=3\n");
    const auto readNow = [&] { return profile.GetPrivateProfileIntA("s", "k", -1, path.c_str()); };
    EXPECT_EQ(readNow(), 1);
    write("s", nullptr, nullptr);
    EXPECT_EQ(readNow(), 2);
    write("s", "k", "4");
    write("s", nullptr, nullptr);
    EXPECT_EQ(readNow(), 3);
    write("s", nullptr, nullptr);
    EXPECT_EQ(readNow(), -1);
    write("s", "k", "5");
    EXPECT_EQ(readNow(), 5) << "added at the end";
    ASSERT_TRUE(commit());
    EXPECT_EQ(ReadFileBytes(path), "[t]\nk=t\n[s]\nk=5\n");
}

TEST_F(ProfileWrite, AValueEndsAtItsFirstLineBreak) {
    WriteFileBytes(path, "[history_path_text0]\r\npath0=/old\r\npath1=/one\r\n");
    const char* hostile[] = {
        "/new\r\n[option]\r\ndate_format=4",
        "/new\npath1=/evil",
        "/new\rauto_exit=0",
    };
    for (const char* value : hostile) {
        EXPECT_TRUE(write("history_path_text0", "path0", value));
        char buffer[255];
        profile.GetPrivateProfileStringA("history_path_text0", "path0", "", buffer, sizeof buffer,
                                         path.c_str());
        EXPECT_STREQ(buffer, "/new");
        ASSERT_TRUE(commit());
        EXPECT_EQ(ReadFileBytes(path), "[history_path_text0]\r\npath0=/new\r\npath1=/one\r\n")
            << ::testing::PrintToString(std::string(value));
        EXPECT_EQ(readBack("history_path_text0", "path1"), "/one");
        EXPECT_EQ(readBack("option", "date_format"), "<missing>");
    }
}

TEST_F(ProfileWrite, EveryValueReadsBackAsWritten) {
    struct Case {
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"/plain/path", "/plain/path"},
        {"inner \"quotes\" stay", "inner \"quotes\" stay"},
        {"'", "'"},
        {" spaced ", "\" spaced \""},
        {"tab\t", "\"tab\t\""},
        {"\"quoted\"", "\"\"quoted\"\""},
        {"'single'", "\"'single'\""},
        {"", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write("s", "k", c.value));
        ASSERT_TRUE(commit());
        EXPECT_EQ(ReadFileBytes(path), std::string("[s]\r\nk=") + c.stored + "\r\n") << c.value;
        EXPECT_EQ(readBack("s", "k"), c.value);
    }
}

TEST_F(ProfileWrite, NamesThatCouldNotBeReadBackAreRefused) {
    const std::pair<const char*, const char*> names[] = {
        {"a]b", "k"}, {"a\nb", "k"}, {"s", "k\r"}, {"s", "k=v"}, {"s", ";k"}, {"s", " [k"},
    };
    for (const auto& [section, key] : names) {
        EXPECT_FALSE(write(section, key, "v")) << section << "/" << key;
    }
    EXPECT_FALSE(write("a]b", nullptr, nullptr));
    EXPECT_FALSE(write(nullptr, "k", "v"));
    EXPECT_FALSE(profile.WritePrivateProfileStringA("s", "k", "v", nullptr));
    EXPECT_TRUE(commit());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProfileWrite, NullValueRemovesTheKeyAndNullKeyTheSection) {
    WriteFileBytes(path, "[a]\nx=1\ny=2\n; inside a\n[b]\nz=3\n[c]\nw=4\n");
    EXPECT_TRUE(write("a", "x", nullptr));
    EXPECT_TRUE(write("a", "missing", nullptr));
    EXPECT_TRUE(write("B", nullptr, nullptr));
    EXPECT_TRUE(write("missing", nullptr, nullptr));
    ASSERT_TRUE(commit());
    EXPECT_EQ(ReadFileBytes(path), "[a]\ny=2\n; inside a\n[c]\nw=4\n");
}

TEST_F(ProfileWrite, EditsAmongBlankLinesCommentsAndRepeatedKeysTouchOnlyTheirOwnLines) {
    struct Step {
        const char* key;
        const char* value;  // null removes the key
        const char* readsBack;
    };
    struct Case {
        const char* name;
        const char* before;
        std::vector<Step> steps;
        const char* after;
    };
    const Case cases[] = {
        {"blank lines and a comment between the keys",
         "[s]\n\n\nx=1\n\n; note\n\ny=2\n\n\n[t]\nx=9\n",
         {{"y", "3", "3"}, {"z", "4", "4"}, {"x", "0", "0"}},
         "[s]\n\n\nx=0\n\n; note\n\ny=3\nz=4\n\n\n[t]\nx=9\n"},
        {"a last line without a break",
         "[s]\nx=1",
         {{"x", "2", "2"}, {"y", "3", "3"}},
         "[s]\nx=2\ny=3\n"},
        {"a header as the last line", "[t]\n[s]", {{"x", "1", "1"}}, "[t]\n[s]\nx=1\n"},
        {"the first of two equal keys removed",
         "[s]\nk=1\nK=2\n",
         {{"k", nullptr, "2"}, {"k", "3", "3"}},
         "[s]\nK=3\n"},
        {"an added key changed and removed again",
         "[s]\nx=1\n",
         {{"y", "2", "2"}, {"y", "3", "3"}, {"z", "4", "4"}, {"y", nullptr, "<missing>"}},
         "[s]\nx=1\nz=4\n"},
        {"every key removed",
         "[s]\r\nx=1\r\n\r\ny=2\r\n[t]\r\n",
         {{"x", nullptr, "<missing>"}, {"y", nullptr, "<missing>"}},
         "[s]\r\n\r\n[t]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(path, c.before);
        PrivateProfile run(store);
        for (const Step& step : c.steps) {
            run.WritePrivateProfileStringA("s", step.key, step.value, path.c_str());
            char buffer[16];
            run.GetPrivateProfileStringA("s", step.key, "<missing>", buffer, sizeof buffer,
                                         path.c_str());
            EXPECT_STREQ(buffer, step.readsBack) << step.key;
        }
        ASSERT_TRUE(run.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()));
        EXPECT_EQ(ReadFileBytes(path), c.after);
    }
}

TEST_F(ProfileWrite, ReadsSeeTheWritesBeforeTheCommitAndTheCommitOverwritesHandEdits) {
    WriteFileBytes(path, "[option]\r\nkugiri=0\r\n");
    write("option", "kugiri", "1");
    EXPECT_EQ(profile.GetPrivateProfileIntA("option", "kugiri", -1, path.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(path), "[option]\r\nkugiri=0\r\n");

    WriteFileBytes(path, "[option]\r\nkugiri=0\r\nhand=edit\r\n");
    ASSERT_TRUE(commit());
    EXPECT_EQ(ReadFileBytes(path), "[option]\r\nkugiri=1\r\n");
    EXPECT_TRUE(commit()) << "nothing new to write";
}

TEST_F(ProfileWrite, ASaveThatCannotBeMadeIsReportedAndLosesNoFile) {
    // A file where the folder must be.
    WriteFileBytes(folder.path() / "file", "x");
    const std::string underAFile = (folder.path() / "file" / "Tarvoline.ini").string();
    EXPECT_TRUE(profile.WritePrivateProfileStringA("s", "k", "v", underAFile.c_str()));
    EXPECT_FALSE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, underAFile.c_str()));
    EXPECT_EQ(ReadFileBytes(folder.path() / "file"), "x");

    // A name that fits, while the temporary file's longer name does not.
    const std::string longName = (folder.path() / std::string(250, 'n')).string();
    WriteFileBytes(longName, "[s]\nk=old\n");
    EXPECT_TRUE(profile.WritePrivateProfileStringA("s", "k", "new", longName.c_str()));
    EXPECT_FALSE(profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, longName.c_str()));
    EXPECT_EQ(ReadFileBytes(longName), "[s]\nk=old\n");
}

}  // namespace
}  // namespace tarvoline::test
