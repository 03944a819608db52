// A second program for the Windows tests.
//
//   windows_test_helper [ANYTHING], with TARVOLINE_TEST_RECORD set to a file
//       Stands in for Explorer, or for the window program that the console program starts:
//       writes what it was started with to that file: the show mode and
//       whether it was asked for, then each argument on a line of its own, as the system's parser
//       splits the command line.
//   windows_test_helper crash-save FILE STEP
//       Changes two keys of the settings file FILE and saves it, ending the process at the file
//       call numbered STEP of the save, as a power cut would.
//   windows_test_helper hold-mutex NAME READYFILE
//       Claims the single instance of NAME, writes "y" or "n" to READYFILE and waits to be
//       ended.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "os/windows/MutexSingleInstance.h"
#include "os/windows/WideText.h"
#include "os/windows/Win32TextFileStore.h"
#include "settings/APIDec.h"
#include "windows/support/FailingWin32FileCalls.h"

namespace {

// Whole or not at all: the test waits for the file to appear.
bool WriteWhole(const std::wstring& path, const std::string& text) {
    const std::wstring partial = path + L".partial";
    const HANDLE file = ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const BOOL wrote =
        ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
    return wrote && ::MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return 2;
    }
    wchar_t record[MAX_PATH] = {};
    if (count <= 2 && ::GetEnvironmentVariableW(L"TARVOLINE_TEST_RECORD", record, MAX_PATH) > 0) {
        STARTUPINFOW startup{};
        ::GetStartupInfoW(&startup);
        std::string text = "show=" + std::to_string(startup.wShowWindow) + " asked=" +
                           ((startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? "yes" : "no") + "\n";
        for (int i = 0; i < count; ++i) {
            text += tarvoline::FromWide(arguments[i]) + "\n";
        }
        return WriteWhole(record, text) ? 0 : 1;
    }
    if (count < 2) {
        return 2;
    }
    const std::wstring mode = arguments[1];
    if (mode == L"crash-save" && count >= 4) {
        const std::string path = tarvoline::FromWide(arguments[2]);
        tarvoline::test::FailingWin32FileCalls calls;
        tarvoline::Win32TextFileStore store(calls);
        tarvoline::PrivateProfile profile(store);
        profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str());
        profile.WritePrivateProfileStringA("option", "auto_exit", "1", path.c_str());
        calls.steps.clear();
        calls.writeLimit = 16;
        calls.failAt = std::stoi(arguments[3]);
        calls.crash = true;
        return profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()) ? 0 : 1;
    }
    if (mode == L"hold-mutex" && count >= 4) {
        tarvoline::MutexSingleInstance instance(arguments[2]);
        if (!WriteWhole(arguments[3], instance.claim() ? "y" : "n")) {
            return 1;
        }
        ::Sleep(INFINITE);
    }
    return 2;
}
