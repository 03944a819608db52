#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "support/TempFolder.h"
#include "toolkit/win32/WideText.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

using ::testing::HasSubstr;

// tarvoline.exe started as Explorer's "create here" starts it: a window program with no console
// and no standard handles, on the command line the installer's entry gives it. A portable copy
// in a fresh folder, its settings beside it.
class ExplorerCreateRun : public ::testing::Test {
  protected:
    ExplorerCreateRun() {
        std::filesystem::copy_file(TestProgramFolder().parent_path() / L"tarvoline.exe", program);
    }
    ~ExplorerCreateRun() override {
        if (process_.hProcess != nullptr) {
            if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                ::TerminateProcess(process_.hProcess, 9);
            }
            ::CloseHandle(process_.hProcess);
            ::CloseHandle(process_.hThread);
        }
    }

    // "<program>" create "<folder>", the folder as Explorer expands %V: a trailing backslash
    // stays, right before the closing quote.
    HANDLE createIn(const std::wstring& folder) {
        std::wstring line = L"\"" + program.wstring() + L"\" create \"" + folder + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        EXPECT_TRUE(::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE,
                                     DETACHED_PROCESS, nullptr, temp.path().c_str(), &startup,
                                     &process_));
        return process_.hProcess;
    }

    static std::string TextOf(HWND window) {
        wchar_t text[4096] = {};
        ::GetWindowTextW(window, text, 4096);
        return Narrow(text);
    }

    TempFolder temp;
    std::filesystem::path program = temp.path() / L"tarvoline.exe";

  private:
    PROCESS_INFORMATION process_{};
};

TEST_F(ExplorerCreateRun, SuccessShowsNothingButTheFolder) {
    const std::filesystem::path base = temp.make("作業 フォルダ");
    const HANDLE process = createIn(base.wstring() + L"\\");
    EXPECT_EQ(ExitCodeOf(process, 60000), 0u) << "ended by itself, no box waiting";
    int made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(base)) {
        made += entry.is_directory() ? 1 : 0;
    }
    EXPECT_EQ(made, 1);
}

TEST_F(ExplorerCreateRun, WhatWasLeftOutIsToldInAMessageBox) {
    const std::filesystem::path base = temp.path() / L"ない フォルダ";
    const HANDLE process = createIn(base.wstring() + L"\\");
    const HWND box = VisibleWindowOf(process);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box), "Tarvoline");
    const HWND text = ::GetDlgItem(box, 0xFFFF);
    EXPECT_THAT(TextOf(text), HasSubstr("作成しなかったフォルダがあります"));
    EXPECT_THAT(TextOf(text), HasSubstr(Utf8Text(base) + "\\' は存在しません"));
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(ExitCodeOf(process, 60000), 1u);
}

}  // namespace
}  // namespace tarvoline::test
