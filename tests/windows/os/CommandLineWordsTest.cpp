#include <gtest/gtest.h>
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "os/windows/CommandLineWords.h"
#include "os/windows/WideText.h"

namespace tarvoline::test {
namespace {

using Words = std::vector<std::string>;

Words SystemWords(const std::wstring& line) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(line.c_str(), &count);
    Words words;
    for (int at = 0; wide != nullptr && at < count; ++at) {
        words.push_back(FromWide(wide[at]));
    }
    ::LocalFree(wide);
    return words;
}

struct Line {
    std::wstring line;
    Words words;
    friend void PrintTo(const Line& row, std::ostream* out) { *out << FromWide(row.line); }
};

class CommandLineWordsTest : public ::testing::TestWithParam<Line> {};

// The lines the system splits as a path needs: its own answer is ours.
TEST_P(CommandLineWordsTest, SplitsAsTheSystemDoes) {
    EXPECT_EQ(CommandLineWords(GetParam().line), GetParam().words);
    EXPECT_EQ(SystemWords(GetParam().line), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineWordsTest,
    ::testing::Values(
        Line{L"tarvoline.exe", {"tarvoline.exe"}},
        Line{L"\"C:\\Program Files\\Tarvoline\\tarvoline.exe\" create \"D:\\作業 フォルダ\"",
             {"C:\\Program Files\\Tarvoline\\tarvoline.exe", "create", "D:\\作業 フォルダ"}},
        Line{L"t.exe  create\t--days=-3   a\"b c\"d ", {"t.exe", "create", "--days=-3", "ab cd"}},
        Line{L"t.exe \"C:\\\\\" x", {"t.exe", "C:\\", "x"}},
        Line{L"t.exe a\\\\b \\\\\\\"x", {"t.exe", "a\\\\b", "\\\"x"}},
        Line{L"t.exe \"\" -", {"t.exe", "", "-"}}));

// Explorer hands the root of a drive over as "C:\", whose backslash the usual rules take as a
// quote of the word: C:" and everything after it.
class DriveRootTest : public ::testing::TestWithParam<Line> {};

TEST_P(DriveRootTest, AQuotedLastWordKeepsItsFinalBackslash) {
    EXPECT_EQ(CommandLineWords(GetParam().line), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriveRootTest,
    ::testing::Values(Line{L"\"C:\\Tarvoline\\tarvoline.exe\" create \"C:\\\"",
                           {"C:\\Tarvoline\\tarvoline.exe", "create", "C:\\"}},
                      Line{L"tarvoline.exe create \"D:\\\"  ", {"tarvoline.exe", "create", "D:\\"}},
                      Line{L"tarvoline.exe create \"\\\\server\\share\\\"",
                           {"tarvoline.exe", "create", "\\\\server\\share\\"}},
                      // Before another word the quote is the word's, as the system has it.
                      Line{L"tarvoline.exe create \"C:\\\" x",
                           {"tarvoline.exe", "create", "C:\" x"}}));

TEST(TextAfterProgramName, IsTheRestAsWritten) {
    EXPECT_EQ(TextAfterProgramName(L"\"C:\\a b\\t.com\" -platform  x"), L" -platform  x");
    EXPECT_EQ(TextAfterProgramName(L"t.com"), L"");
}

}  // namespace
}  // namespace tarvoline::test
