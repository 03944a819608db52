#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "os/windows/Win32TextFileStore.h"
#include "settings/APIDec.h"
#include "support/FileBytes.h"
#include "support/LargeSettingsSaves.h"
#include "support/TempFolder.h"
#include "windows/support/FailingWin32FileCalls.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

constexpr std::string_view kOld = "[option]\r\nkugiri=0\r\n; kept\r\n";
constexpr std::string_view kNew = "[option]\r\nkugiri=1\r\nauto_exit=1\r\n; kept\r\n";

std::vector<std::string> Entries(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(Utf8Text(entry.path().filename()));
    }
    return names;
}

TEST(Win32TextFileStore, ReadsEveryByteAndNothingForAMissingFile) {
    TempFolder folder;
    Win32FileCalls calls;
    Win32TextFileStore store(calls);
    const std::string bytes("[s]\r\nk=\x82\xA0\0x\n", 13);
    const std::string path = folder.base() + "設定 한.ini";
    WriteFileBytes(Utf8Path(path), bytes);

    EXPECT_EQ(store.read(path), bytes);
    EXPECT_EQ(store.read(folder.base() + "missing.ini"), std::nullopt);
    EXPECT_EQ(store.read(folder.base() + "missing\\Tarvoline.ini"), std::nullopt);
    folder.make("folder");
    EXPECT_THROW(store.read(folder.base() + "folder"), Failure);
}

// An existing settings file, read and changed in memory; what is left is the commit.
class SaveRun {
  public:
    SaveRun() {
        WriteFileBytes(path, kOld);
        profile.WritePrivateProfileStringA("option", "kugiri", "1", path.c_str());
        profile.WritePrivateProfileStringA("option", "auto_exit", "1", path.c_str());
        calls.steps.clear();
        // Several writes per save, so that each of them gets its turn to fail.
        calls.writeLimit = 16;
    }
    bool commit() {
        return profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    }

    TempFolder folder;
    std::string path = folder.base() + "Tarvoline.ini";
    FailingWin32FileCalls calls;
    Win32TextFileStore store{calls};
    PrivateProfile profile{store};
};

TEST(Win32TextFileStore, WritesATemporaryFileChecksEveryStepThenMovesItOver) {
    SaveRun run;
    ASSERT_TRUE(run.commit());

    std::vector<std::string> expected = {"getFileAttributes", "createFile"};
    expected.insert(expected.end(), (kNew.size() + 15) / 16, "writeFile");
    expected.insert(expected.end(), {"flushFileBuffers", "closeHandle", "moveFileEx"});
    EXPECT_EQ(run.calls.steps, expected);
    EXPECT_EQ(run.calls.moveFlags,
              std::vector<DWORD>{MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH});
    EXPECT_EQ(ReadFileBytes(run.path), kNew);
    EXPECT_EQ(Entries(run.folder), std::vector<std::string>{"Tarvoline.ini"});
}

TEST(Win32TextFileStore, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
    std::size_t steps = 0;
    {
        SaveRun clean;
        ASSERT_TRUE(clean.commit());
        steps = clean.calls.steps.size();
    }
    for (std::size_t step = 1; step <= steps; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        SaveRun run;
        run.calls.failAt = static_cast<int>(step);

        EXPECT_FALSE(run.commit());
        EXPECT_EQ(ReadFileBytes(run.path), kOld);
        EXPECT_EQ(Entries(run.folder), std::vector<std::string>{"Tarvoline.ini"});

        run.calls.failAt = 0;
        EXPECT_TRUE(run.commit()) << "the writes wait in memory for another try";
        EXPECT_EQ(ReadFileBytes(run.path), kNew);
    }
}

// The crash happens in another process, so that nothing of this one cleans up after it.
DWORD CrashingSave(const std::string& path, std::size_t step) {
    const std::wstring helper = (TestProgramFolder() / "windows_test_helper.exe").wstring();
    std::wstring commandLine = L"windows_test_helper.exe crash-save \"" + Utf8Path(path).wstring() +
                               L"\" " + std::to_wstring(step);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION saver{};
    if (!::CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &saver)) {
        return ~DWORD{0};
    }
    ::WaitForSingleObject(saver.hProcess, INFINITE);
    DWORD exitCode = 0;
    ::GetExitCodeProcess(saver.hProcess, &exitCode);
    ::CloseHandle(saver.hThread);
    ::CloseHandle(saver.hProcess);
    return exitCode;
}

TEST(Win32TextFileStore, ACrashAtAnyStepLeavesTheOldFileAndTheNextSaveWorks) {
    std::size_t steps = 0;
    {
        SaveRun clean;
        ASSERT_TRUE(clean.commit());
        steps = clean.calls.steps.size();
    }
    for (std::size_t step = 1; step <= steps; ++step) {
        SCOPED_TRACE("crashing at step " + std::to_string(step));
        SaveRun run;
        EXPECT_EQ(CrashingSave(run.path, step), DWORD{FailingWin32FileCalls::kCrashed});
        EXPECT_EQ(ReadFileBytes(run.path), kOld);
        const bool temporaryMade = step > 2;  // after getFileAttributes and createFile
        EXPECT_EQ(Entries(run.folder).size(), temporaryMade ? 2u : 1u)
            << "a crash cleans nothing up";

        EXPECT_TRUE(run.commit());
        EXPECT_EQ(ReadFileBytes(run.path), kNew);
        EXPECT_EQ(Entries(run.folder), std::vector<std::string>{"Tarvoline.ini"})
            << "the next save deletes what the killed one left";
    }
}

TEST(Win32TextFileStore, TemporaryFilesOfKilledSavesAreDeletedByTheNextSaveAndNothingElse) {
    SaveRun run;
    const std::vector<std::string> stale = {".Tarvoline.ini.0123456789abcdef.tmp"};
    const std::vector<std::string> kept = {
        ".Tarvoline.ini.0123456789abcded.tmp",  // open: its save is still writing
        ".Tarvoline.ini.12345.tmp",
        "Tarvoline.ini.4242-1.tmp",  // the shape of a name older saves made, or a user's own
        "Tarvoline.ini.2024-12.tmp",
        "Tarvoline.ini.bak",
        ".Other.ini.0123456789abcdef.tmp",
    };
    for (const auto& name : stale) {
        WriteFileBytes(run.folder.base() + name, "half a file");
    }
    for (const auto& name : kept) {
        WriteFileBytes(run.folder.base() + name, "not ours to delete");
    }
    const HANDLE writing =
        ::CreateFileW(Utf8Path(run.folder.base() + kept[0]).c_str(), GENERIC_WRITE, 0, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writing, INVALID_HANDLE_VALUE);

    EXPECT_TRUE(run.commit());
    ::CloseHandle(writing);

    std::vector<std::string> expected = kept;
    expected.push_back("Tarvoline.ini");
    std::vector<std::string> left = Entries(run.folder);
    std::sort(expected.begin(), expected.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(ReadFileBytes(run.path), kNew);
}

TEST(Win32TextFileStore, ALargeFileIsWrittenInBlocksAndAFailureAtAnyOfThemLeavesTheOldFile) {
    const std::string old = LargeSettingsFile();
    for (const LargeSettingsSave& save : LargeSettingsSaves()) {
        SCOPED_TRACE(save.name);
        TempFolder folder;
        const std::string path = folder.base() + "Tarvoline.ini";
        // Fails at the given step of the commit, or at none.
        const auto commit = [&](int failAt) {
            FailingWin32FileCalls calls;
            Win32TextFileStore store(calls);
            PrivateProfile profile(store);
            save.edit(profile, path.c_str());
            calls.steps.clear();
            calls.failAt = failAt;
            const bool saved =
                profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
            return std::pair{saved, calls.steps};
        };
        WriteFileBytes(path, old);

        const auto [saved, steps] = commit(0);

        ASSERT_TRUE(saved);
        EXPECT_TRUE(ReadFileBytes(path) == save.expected) << "the same bytes as on Linux";
        EXPECT_GE(std::count(steps.begin(), steps.end(), "writeFile"),
                  static_cast<std::ptrdiff_t>(old.size() / FileContents::kBlockSize));
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] != "writeFile") {
                continue;
            }
            SCOPED_TRACE("failing step " + std::to_string(step + 1));
            WriteFileBytes(path, old);
            EXPECT_FALSE(commit(static_cast<int>(step + 1)).first);
            EXPECT_TRUE(ReadFileBytes(path) == old);
            EXPECT_EQ(Entries(folder), std::vector<std::string>{"Tarvoline.ini"});
        }
    }
}

TEST(Win32TextFileStore, AReadOnlyFileIsNeverReplaced) {
    SaveRun run;
    const std::wstring path = Utf8Path(run.path).wstring();
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(run.commit());

    EXPECT_EQ(ReadFileBytes(run.path), kOld);
    EXPECT_EQ(Entries(run.folder), std::vector<std::string>{"Tarvoline.ini"});
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Win32TextFileStore, ASaveThatWouldPassTheSizeLimitIsNotMade) {
    TempFolder folder;
    Win32FileCalls calls;
    Win32TextFileStore store(calls);
    const std::string path = folder.base() + "Tarvoline.ini";
    WriteFileBytes(path, kOld);

    EXPECT_THROW(store.replace(path, std::string(TextFileStore::kLargestFile + 1, ';')), Failure);
    store.replace(path, std::string(TextFileStore::kLargestFile, ';'));

    EXPECT_EQ(store.read(path)->size(), TextFileStore::kLargestFile) << "the largest it reads";
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"Tarvoline.ini"});
}

TEST(Win32TextFileStore, ANewFileAndAPathOutsideTheAnsiCodePage) {
    TempFolder folder;
    Win32FileCalls calls;
    Win32TextFileStore store(calls);
    const std::string path = folder.base() + "프로그램 😀" + "\\Tarvoline.ini";
    folder.make("프로그램 😀");
    store.replace(path, kNew);
    EXPECT_EQ(ReadFileBytes(Utf8Path(path)), kNew);
    EXPECT_THROW(store.replace(folder.base() + "missing\\Tarvoline.ini", kNew), Failure);
}

}  // namespace
}  // namespace tarvoline::test
