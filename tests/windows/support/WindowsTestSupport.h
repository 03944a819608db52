#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvoline::test {

// A path from one of the program's UTF-8 texts: a narrow path is not read as UTF-8 here.
std::filesystem::path Utf8Path(std::string_view text);
// The path as one of the program's UTF-8 texts.
std::string Utf8Text(const std::filesystem::path& path);

// The folder that holds the running test program.
std::filesystem::path TestProgramFolder();

// A drive letter that names no drive on this machine.
char UnusedDriveLetter();

// Waits until the file exists, for at most timeoutMs; true when it does.
bool WaitForFile(const std::filesystem::path& file, DWORD timeoutMs);

// A visible top-level window of the process, waiting up to 60 s for one (a new Wine prefix
// takes its time at the first start); nullptr when the process ends first or none comes.
HWND VisibleWindowOf(HANDLE process);

// How the process ended, waiting for it at most timeoutMs; STILL_ACTIVE when it has not.
DWORD ExitCodeOf(HANDLE process, DWORD timeoutMs);

}  // namespace tarvoline::test
