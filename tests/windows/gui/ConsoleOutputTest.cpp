#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "os/windows/StandardOutput.h"

namespace tarvoline::test {
namespace {

// A console of the test program's own, apart from whatever Wine gave it: Wine draws a console
// only where it has a display, which is why this test is with the windows' tests.
HANDLE NewScreenBuffer() {
    ::FreeConsole();
    ::AllocConsole();
    return ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       CONSOLE_TEXTMODE_BUFFER, nullptr);
}

std::wstring Row(HANDLE console, SHORT row, DWORD length) {
    std::wstring text(length, L'\0');
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(console, text.data(), length, COORD{0, row}, &read);
    text.resize(read);
    return text;
}

// The console's own code page stays whatever it is: the wide calls need none.
TEST(ConsoleOutput, ShowsEveryNameAsItIs) {
    const HANDLE console = NewScreenBuffer();
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    ASSERT_EQ(TargetOf(console), OutputTarget::Console);
    {
        HandleOutput out(console, false);
        out << "C:\\作業\\café\n"
            << "2027\n";
        out.flush();
    }
    EXPECT_EQ(Row(console, 0, 10), L"C:\\作業\\café");
    EXPECT_EQ(Row(console, 1, 4), L"2027");
    ::CloseHandle(console);
}

}  // namespace
}  // namespace tarvoline::test
