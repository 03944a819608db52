#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "toolkit/win32/WideText.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

// The built tarvoline.exe, copied into a fresh folder: a portable copy, its settings beside it.
class ProgramWindow : public ::testing::Test {
  protected:
    ProgramWindow() {
        std::filesystem::copy_file(TestProgramFolder().parent_path() / L"tarvoline.exe", program);
    }
    ~ProgramWindow() override {
        for (const PROCESS_INFORMATION& started : started_) {
            if (::WaitForSingleObject(started.hProcess, 0) == WAIT_TIMEOUT) {
                ::TerminateProcess(started.hProcess, 9);
            }
            ::CloseHandle(started.hProcess);
            ::CloseHandle(started.hThread);
        }
    }

    HANDLE launch() {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        std::wstring line = L"\"" + program.wstring() + L"\"";
        EXPECT_TRUE(::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                                     nullptr, temp.path().c_str(), &startup, &started));
        started_.push_back(started);
        return started.hProcess;
    }

    // The text field of the first path row: the topmost editable combo box.
    static HWND FirstRow(HWND window) {
        std::pair<HWND, LONG> best{nullptr, LONG_MAX};
        ::EnumChildWindows(
            window,
            [](HWND child, LPARAM into) -> BOOL {
                auto& [found, top] = *reinterpret_cast<std::pair<HWND, LONG>*>(into);
                const HWND edit = ::FindWindowExW(child, nullptr, L"EDIT", nullptr);
                RECT rect{};
                ::GetWindowRect(child, &rect);
                if (edit != nullptr && ::IsWindowVisible(child) && rect.top < top) {
                    found = edit;
                    top = rect.top;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&best));
        return best.first;
    }

    // Types text into the first path row as the keyboard would; the row, or nullptr without one.
    static HWND TypeIntoFirstRow(HWND window, const std::string& text) {
        const HWND row = FirstRow(window);
        for (const wchar_t unit : Wide(text)) {
            ::PostMessageW(row, WM_CHAR, unit, 1);
        }
        return row;
    }

    static std::string TextOf(HWND window) {
        wchar_t text[1024] = {};
        ::SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
        return Narrow(text);
    }

    TempFolder temp;
    std::filesystem::path program = temp.path() / L"tarvoline.exe";

  private:
    std::vector<PROCESS_INFORMATION> started_;
};

TEST_F(ProgramWindow, SecondStartEndsAtOnceAndTheFirstStays) {
    const HANDLE first = launch();
    const HWND window = VisibleWindowOf(first);
    ASSERT_NE(window, nullptr);
    const HANDLE second = launch();
    EXPECT_EQ(ExitCodeOf(second, 30000), 0u);
    EXPECT_EQ(::WaitForSingleObject(first, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    ::PostMessageW(FirstRow(window), WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(ExitCodeOf(first, 30000), 0u);
}

// Windows ending the session asks first, then ends it: the program saves as its close box does.
TEST_F(ProgramWindow, TheEndOfTheWindowsSessionSavesTheRows) {
    const std::string path = "C:\\work\\daily\\";
    const HANDLE process = launch();
    const HWND window = VisibleWindowOf(process);
    ASSERT_NE(window, nullptr);
    const HWND row = TypeIntoFirstRow(window, path);
    ASSERT_NE(row, nullptr);
    // Sent messages come before posted ones: the typing is done first.
    for (int tries = 0; tries < 100 && TextOf(row) != path; ++tries) {
        ::Sleep(50);
    }
    ASSERT_EQ(TextOf(row), path);
    DWORD_PTR mayEnd = FALSE;
    ASSERT_NE(::SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                    SMTO_ABORTIFHUNG, 10000, &mayEnd),
              0);
    EXPECT_TRUE(mayEnd);
    ::SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000,
                          nullptr);
    EXPECT_EQ(ExitCodeOf(process, 30000), 0u);
    std::ifstream file(temp.path() / L"Tarvoline.ini", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(bytes.find(path), std::string::npos) << bytes;
}

// Under the Japanese code page: the settings file holds the path in Shift-JIS, and the next
// start shows it again.
class Cp932ProgramWindow : public ProgramWindow {};

TEST_F(Cp932ProgramWindow, EscSavesTheRowsAndTheNextStartShowsThem) {
    ASSERT_EQ(::GetACP(), 932u) << "run with LC_ALL=ja_JP.UTF-8";
    const std::string path = "C:\\作業\\日報\\";
    const HANDLE first = launch();
    const HWND window = VisibleWindowOf(first);
    ASSERT_NE(window, nullptr);
    const HWND row = TypeIntoFirstRow(window, path);
    ASSERT_NE(row, nullptr);
    ::PostMessageW(row, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(ExitCodeOf(first, 30000), 0u);

    std::ifstream file(temp.path() / L"Tarvoline.ini", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const std::wstring wide = Wide(path);
    std::string shiftJis(64, '\0');
    shiftJis.resize(static_cast<std::size_t>(
        ::WideCharToMultiByte(932, 0, wide.c_str(), static_cast<int>(wide.size()), shiftJis.data(),
                              static_cast<int>(shiftJis.size()), nullptr, nullptr)));
    EXPECT_NE(bytes.find(shiftJis), std::string::npos) << bytes;

    const HANDLE again = launch();
    const HWND restored = VisibleWindowOf(again);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(TextOf(FirstRow(restored)), path);
    ::PostMessageW(FirstRow(restored), WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(ExitCodeOf(again, 30000), 0u);
}

}  // namespace
}  // namespace tarvoline::test
