#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "os/windows/ExplorerFileManager.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

TEST(ExplorerFileManager, QuotesTheArgumentSoThatItIsReadBackWhole) {
    struct Case {
        std::wstring argument;
        std::wstring quoted;
    };
    const Case cases[] = {
        {L"C:\\with space\\20040301", L"\"C:\\with space\\20040301\""},
        {L"C:\\", L"\"C:\\\\\""},
        {L"\\\\server\\share", L"\"\\\\server\\share\""},
        {L"a\"b", L"\"a\\\"b\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"", L"\"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExplorerFileManager::QuotedArgument(c.argument), c.quoted);
    }
}

// Explorer's stand-in records how it was started.
class StartedProgram : public ::testing::Test {
  protected:
    StartedProgram() {
        ::SetEnvironmentVariableW(L"TARVOLINE_TEST_RECORD", record.wstring().c_str());
    }
    ~StartedProgram() override { ::SetEnvironmentVariableW(L"TARVOLINE_TEST_RECORD", nullptr); }

    std::vector<std::string> recorded() {
        EXPECT_TRUE(WaitForFile(record, 30000)) << "the program was not started";
        std::istringstream text(ReadFileBytes(record));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        std::filesystem::remove(record);
        return lines;
    }

    TempFolder temp;
    std::filesystem::path record = temp.path() / "started.txt";
    std::string helper = Utf8Text(TestProgramFolder() / "windows_test_helper.exe");
    ExplorerFileManager manager{helper};
};

TEST_F(StartedProgram, GetsTheFullPathAsOneArgumentAndShowsWithoutTakingTheFocus) {
    const std::string folder = temp.base() + "日本 語, 한국어 (1)\\20040301";
    manager.open(folder);
    const std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "show=4 asked=yes") << "SW_SHOWNOACTIVATE";
    EXPECT_EQ(Utf8Path(lines[1]), Utf8Path(helper));
    EXPECT_EQ(lines[2], folder);
}

TEST_F(StartedProgram, ARelativeFolderIsMadeFullFromTheCurrentFolder) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    manager.open("rel\\20040301");
    std::filesystem::current_path(previous);
    const std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], temp.base() + "rel\\20040301");
}

TEST(ExplorerFileManager, AProgramThatCannotBeStartedIsAFailure) {
    try {
        ExplorerFileManager("C:\\nowhere\\explorer.exe").open("C:\\");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()).rfind("C:\\nowhere\\explorer.exe: ", 0), 0u)
            << failure.what();
    }
}

}  // namespace
}  // namespace tarvoline::test
