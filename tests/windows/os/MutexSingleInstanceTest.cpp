#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "os/windows/MutexSingleInstance.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

std::wstring TestMutexName() {
    return L"Local\\Tarvoline.Test." + std::to_wstring(::GetCurrentProcessId()) + L"." +
           std::to_wstring(::GetTickCount64());
}

TEST(MutexSingleInstance, OneClaimAtATime) {
    const std::wstring name = TestMutexName();
    {
        MutexSingleInstance first(name);
        MutexSingleInstance second(name);
        EXPECT_TRUE(first.claim());
        EXPECT_TRUE(first.claim()) << "a held claim stays held";
        EXPECT_FALSE(second.claim());
    }
    EXPECT_TRUE(MutexSingleInstance(name).claim()) << "the claim ends with its holder";
}

TEST(MutexSingleInstance, NoneIsLeftBehindByAKilledRun) {
    TempFolder temp;
    const std::wstring name = TestMutexName();
    const std::filesystem::path ready = temp.path() / "ready";
    std::wstring commandLine =
        L"windows_test_helper.exe hold-mutex " + name + L" \"" + ready.wstring() + L"\"";
    const std::wstring helper = (TestProgramFolder() / "windows_test_helper.exe").wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION holder{};
    ASSERT_TRUE(::CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                 nullptr, nullptr, &startup, &holder));
    ASSERT_TRUE(WaitForFile(ready, 30000));
    EXPECT_EQ(ReadFileBytes(ready), "y");
    EXPECT_FALSE(MutexSingleInstance(name).claim());

    ::TerminateProcess(holder.hProcess, 9);
    ::WaitForSingleObject(holder.hProcess, INFINITE);
    ::CloseHandle(holder.hThread);
    ::CloseHandle(holder.hProcess);
    EXPECT_TRUE(MutexSingleInstance(name).claim());
}

}  // namespace
}  // namespace tarvoline::test
