#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Version.h"
#include "os/windows/WideText.h"
#include "support/TempFolder.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

struct Finished {
    DWORD code = STILL_ACTIVE;
    std::string out;
    std::string err;
};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string InCodePage(const std::string& utf8, UINT codePage) {
    const std::wstring wide = ToWide(utf8);
    const int length = ::WideCharToMultiByte(
        codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(),
                          length, nullptr, nullptr);
    return narrow;
}

std::string FromCodePage(const std::string& bytes, UINT codePage) {
    const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(),
                                             static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                          length);
    return FromWide(wide);
}

WORD SubsystemOf(const std::filesystem::path& program) {
    const std::string image = Bytes(program);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image.data() + dos->e_lfanew);
    return nt->OptionalHeader.Subsystem;
}

// The built tarvoline.com in a fresh folder on the PATH, as the installer leaves it: a portable
// copy, its settings beside it. Its output goes to files, as "> out.txt 2> err.txt" sends it.
class ConsoleProgram : public ::testing::Test {
  protected:
    ConsoleProgram() {
        std::filesystem::create_directory(programFolder);
        std::filesystem::copy_file(TestProgramFolder().parent_path() / L"tarvoline.com",
                                   programFolder / L"tarvoline.com");
        std::wstring path(32768, L'\0');
        path.resize(::GetEnvironmentVariableW(L"PATH", path.data(), 32768));
        oldPath_ = path;
        ::SetEnvironmentVariableW(L"PATH", (programFolder.wstring() + L";" + path).c_str());
    }
    ~ConsoleProgram() override {
        ::SetEnvironmentVariableW(L"TARVOLINE_TEST_RECORD", nullptr);
        ::SetEnvironmentVariableW(L"PATH", oldPath_.c_str());
    }

    // A stand-in for the window program beside it, which records how it was started.
    void putWindowStandIn() {
        std::filesystem::copy_file(TestProgramFolder() / L"windows_test_helper.exe",
                                   programFolder / L"tarvoline.exe");
        ::SetEnvironmentVariableW(L"TARVOLINE_TEST_RECORD", record.c_str());
    }

    Finished run(const std::wstring& line) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        const std::filesystem::path outFile = temp.path() / L"out.txt";
        const std::filesystem::path errFile = temp.path() / L"err.txt";
        const HANDLE out = ::CreateFileW(outFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        const HANDLE err = ::CreateFileW(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = out;
        startup.hStdError = err;
        PROCESS_INFORMATION started{};
        std::wstring command = line;
        Finished finished;
        const std::filesystem::path elsewhere = temp.make("elsewhere");
        if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             elsewhere.c_str(), &startup, &started)) {
            EXPECT_EQ(::WaitForSingleObject(started.hProcess, 60000), WAIT_OBJECT_0);
            ::GetExitCodeProcess(started.hProcess, &finished.code);
            ::CloseHandle(started.hProcess);
            ::CloseHandle(started.hThread);
        } else {
            ADD_FAILURE() << "cannot start " << FromWide(line);
        }
        ::CloseHandle(out);
        ::CloseHandle(err);
        finished.out = Bytes(outFile);
        finished.err = Bytes(errFile);
        return finished;
    }

    // tarvoline.com with these arguments, by its full path.
    Finished program(const std::wstring& arguments) {
        return run(L"\"" + (programFolder / L"tarvoline.com").wstring() + L"\" " + arguments);
    }

    static std::wstring Quoted(const std::filesystem::path& path) {
        return L"\"" + path.wstring() + L"\"";
    }

    TempFolder temp;
    std::filesystem::path programFolder = temp.path() / L"program";
    std::filesystem::path record = temp.path() / L"record.txt";

  private:
    std::wstring oldPath_;
};

TEST_F(ConsoleProgram, IsAConsoleProgramBesideAWindowProgram) {
    EXPECT_EQ(SubsystemOf(programFolder / L"tarvoline.com"), IMAGE_SUBSYSTEM_WINDOWS_CUI);
    EXPECT_EQ(SubsystemOf(TestProgramFolder().parent_path() / L"tarvoline.exe"),
              IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

// The stand-in window program prints nothing: the version line comes from the console program.
TEST_F(ConsoleProgram, CmdFindsItThroughPathextBeforeTheWindowProgram) {
    putWindowStandIn();
    const Finished finished = run(L"cmd /c tarvoline --version");
    EXPECT_EQ(finished.code, 0u);
    EXPECT_THAT(finished.out, HasSubstr("tarvoline " TARVOLINE_VERSION));
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(ConsoleProgram, ABatchFileReadsItsExitStatus) {
    const std::filesystem::path there = temp.make("there");
    const std::filesystem::path batch = programFolder / L"run.bat";
    std::ofstream(batch) << "@echo off\r\n"
                         << "tarvoline create --dry-run \"" << there.string() << "\"\r\n"
                         << "echo status=%ERRORLEVEL%\r\n"
                         << "tarvoline create \"" << there.string() << "\\missing\"\r\n"
                         << "echo status=%ERRORLEVEL%\r\n"
                         << "tarvoline create --bogus\r\n"
                         << "echo status=%ERRORLEVEL%\r\n";
    const Finished finished = run(L"cmd /c " + Quoted(batch));
    EXPECT_THAT(finished.out, HasSubstr("status=0\r\nstatus=1\r\nstatus=2\r\n"));
    EXPECT_THAT(finished.err, HasSubstr("unknown option '--bogus'"));
}

TEST_F(ConsoleProgram, WithoutACommandStartsTheWindowProgramAndReturns) {
    putWindowStandIn();
    const Finished finished = program(L"");
    EXPECT_EQ(finished.code, 0u);
    ASSERT_TRUE(WaitForFile(record, 30000));
    EXPECT_THAT(Bytes(record), HasSubstr((programFolder / L"tarvoline.exe").string() + "\n"));
}

TEST_F(ConsoleProgram, HelpListsOnlyWhatWorksOnWindows) {
    const Finished finished = program(L"--help");
    EXPECT_EQ(finished.code, 0u);
    EXPECT_THAT(finished.out, HasSubstr("--utf-8"));
    EXPECT_THAT(finished.out, Not(HasSubstr("setup-file-managers")));
    EXPECT_EQ(program(L"setup-file-managers").code, 2u);
}

// The installers' PATH step is theirs, not a command of the user's (the package check runs it
// on the real PATH); anything after it but the scope is refused before the registry is read.
TEST_F(ConsoleProgram, TheInstallersPathStepTakesOnlyTheScope) {
    for (const wchar_t* step : {L"--installer-add-to-path", L"--installer-remove-from-path"}) {
        const Finished finished = program(std::wstring(step) + L" --all-users extra");
        EXPECT_EQ(finished.code, 2u);
        EXPECT_THAT(finished.err, HasSubstr("takes only --all-users"));
        EXPECT_EQ(program(std::wstring(step) + L" --bogus").code, 2u);
    }
    EXPECT_THAT(program(L"--help").out, Not(HasSubstr("--installer")));
}

// A Japanese Windows: the console's code page, and the ANSI one, are 932.
class Cp932ConsoleProgram : public ConsoleProgram {
  protected:
    void SetUp() override { ASSERT_EQ(::GetACP(), 932u) << "run with LC_ALL=ja_JP.UTF-8"; }
};

TEST_F(Cp932ConsoleProgram, RedirectedOutputIsShiftJisOrUtf8OnRequest) {
    const std::filesystem::path base = temp.make("作業フォルダ");
    const Finished inCodePage = program(L"create --dry-run " + Quoted(base));
    EXPECT_EQ(inCodePage.code, 0u);
    EXPECT_THAT(inCodePage.out, StartsWith(InCodePage(Utf8Text(base) + "\\", 932)));
    EXPECT_THAT(inCodePage.out, Not(HasSubstr("\xE3"))) << "no UTF-8";
    EXPECT_THAT(inCodePage.out, testing::EndsWith("\r\n"));

    const Finished utf8 = program(L"create --dry-run --utf-8 " + Quoted(base));
    EXPECT_EQ(utf8.out, FromCodePage(inCodePage.out, 932));
}

TEST_F(Cp932ConsoleProgram, ANameTheCodePageLacksShowsAsAQuestionMarkAndIsMadeAsItIs) {
    const std::filesystem::path base = temp.make("café");
    const Finished finished = program(L"create " + Quoted(base));
    EXPECT_EQ(finished.code, 0u);
    const std::string shown = InCodePage(Utf8Text(temp.path()), 932) + "\\caf?\\";
    ASSERT_THAT(finished.out, StartsWith(shown));
    const std::string name =
        finished.out.substr(shown.size(), finished.out.find('\r') - shown.size());
    EXPECT_TRUE(std::filesystem::is_directory(base / name)) << name;
}

TEST_F(Cp932ConsoleProgram, TheDryRunAnswersAsTheRealRunOnAJapaneseBaseFolder) {
    const std::filesystem::path base = temp.make("作業フォルダ");
    const std::wstring arguments = L"--date-format yyyymm " + Quoted(base);
    const Finished toBeMade = program(L"create --dry-run " + arguments);
    const Finished made = program(L"create " + arguments);
    EXPECT_EQ(toBeMade.code, 0u);
    EXPECT_EQ(made.code, 0u);
    EXPECT_EQ(toBeMade.out, made.out);

    const Finished dryAgain = program(L"create --dry-run " + arguments);
    const Finished realAgain = program(L"create " + arguments);
    EXPECT_EQ(dryAgain.code, 1u);
    EXPECT_EQ(realAgain.code, 1u);
    EXPECT_EQ(dryAgain.out, "");
    EXPECT_EQ(dryAgain.err, realAgain.err);
    EXPECT_THAT(dryAgain.err, HasSubstr(InCodePage("は既に存在します", 932)));
}

}  // namespace

// A Japanese Windows speaks Japanese on the command line too, in the console's code page.
TEST_F(Cp932ConsoleProgram, HelpAndUsageErrorsAreJapanese) {
    const Finished help = program(L"--help");
    EXPECT_EQ(help.code, 0u);
    EXPECT_THAT(help.out, StartsWith(InCodePage("使い方: tarvoline\r\n", 932)));
    EXPECT_THAT(help.out, HasSubstr(InCodePage("コンソールのコードページ", 932)));
    const Finished refused = program(L"undo now");
    EXPECT_EQ(refused.code, 2u);
    EXPECT_EQ(refused.err,
              InCodePage("tarvoline: undo に指定できるのは --dry-run だけです ('now' "
                         "は指定できません) ('tarvoline --help' を参照してください)\r\n",
                         932));
}
}  // namespace tarvoline::test
