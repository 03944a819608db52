#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "os/windows/StandardOutput.h"
#include "support/TempFolder.h"

namespace tarvoline::test {
namespace {

TEST(StandardOutput, HandlesOfNothingLeadNowhere) {
    EXPECT_EQ(TargetOf(nullptr), OutputTarget::Nowhere);
    EXPECT_EQ(TargetOf(INVALID_HANDLE_VALUE), OutputTarget::Nowhere);
}

// More than a block, written in pieces that cut characters, comes out whole in Shift-JIS.
TEST(Cp932StandardOutput, AFileGetsWholeCharactersAcrossBlocks) {
    ASSERT_EQ(::GetACP(), 932u) << "run with LC_ALL=ja_JP.UTF-8";
    const TempFolder temp;
    const std::filesystem::path file = temp.path() / L"out.txt";
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    std::string line;
    for (int i = 0; i < 30000; ++i) {
        line += "あ";
    }
    line += "\n";
    {
        HandleOutput out(handle, false);
        for (std::size_t at = 0; at < line.size(); at += 7) {
            out << line.substr(at, 7);
        }
        out.flush();
    }
    ::CloseHandle(handle);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string expected;
    for (int i = 0; i < 30000; ++i) {
        expected += "\x82\xA0";
    }
    EXPECT_EQ(bytes, expected + "\r\n");
}

}  // namespace
}  // namespace tarvoline::test
