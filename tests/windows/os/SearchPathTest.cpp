#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "base/Failure.h"
#include "os/windows/SearchPathEntries.h"
#include "os/windows/SearchPathRegistry.h"
#include "os/windows/WideText.h"

namespace tarvoline::test {
namespace {

constexpr wchar_t kFolder[] = L"C:\\Users\\利用者\\AppData\\Local\\Programs\\Tarvoline";

struct EntriesCase {
    std::wstring path;
    std::optional<std::wstring> added;
};

TEST(SearchPathEntries, AddsTheFolderOnceAndTakesOutExactlyWhatItAdded) {
    const std::wstring folder = kFolder;
    const EntriesCase cases[] = {
        {L"", folder},
        {L"C:\\Windows", L"C:\\Windows;" + folder},
        {L"C:\\Windows;", L"C:\\Windows;" + folder + L";"},
        {L"C:\\Windows;;%USERPROFILE%\\bin", L"C:\\Windows;;%USERPROFILE%\\bin;" + folder},
        // The folder is there already, in the user's spelling.
        {L"C:\\Windows;" + folder, std::nullopt},
        {L"c:\\users\\利用者\\appdata\\local\\programs\\TARVOLINE;C:\\Windows", std::nullopt},
        {folder + L"\\;C:\\Windows", std::nullopt},
        {L"\"" + folder + L"\"", std::nullopt},
    };
    for (const EntriesCase& each : cases) {
        SCOPED_TRACE(FromWide(each.path));
        const std::optional<std::wstring> added = PathWithFolder(each.path, folder);
        EXPECT_EQ(added, each.added);
        if (added) {
            EXPECT_EQ(PathWithoutFolder(*added, folder), each.path) << "the round trip";
        }
    }
}

TEST(SearchPathEntries, RemovalLeavesOtherSpellingsAndOtherFolders) {
    const std::wstring folder = kFolder;
    EXPECT_EQ(PathWithoutFolder(folder + L";C:\\Windows;" + folder, folder), L"C:\\Windows");
    EXPECT_EQ(PathWithoutFolder(folder, folder), L"");
    EXPECT_EQ(PathWithoutFolder(L"C:\\Windows", folder), std::nullopt);
    EXPECT_EQ(PathWithoutFolder(L"C:\\Windows;" + folder + L"\\", folder), std::nullopt);
    EXPECT_EQ(PathWithoutFolder(L"C:\\WINDOWS;c" + folder.substr(1), folder), std::nullopt);
    EXPECT_EQ(PathWithoutFolder(folder + L"2;" + folder.substr(0, 20), folder), std::nullopt);
    EXPECT_EQ(PathWithFolder(L"C:\\Windows", L""), std::nullopt);
    EXPECT_EQ(PathWithoutFolder(L"C:\\Windows;;", L""), std::nullopt);
}

// A key of its own under HKCU\Software stands in for the environment's, which other programs of
// this prefix read when they start.
class SearchPathValue : public ::testing::Test {
  protected:
    SearchPathValue()
        : name_(L"Software\\Tarvoline search path test " +
                std::to_wstring(::GetCurrentProcessId())) {
        ::RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          &key, nullptr);
    }
    ~SearchPathValue() override {
        ::RegCloseKey(key);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
    }

    void put(const std::wstring& text, DWORD type) {
        ::RegSetValueExW(key, L"Path", 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

    struct Value {
        std::wstring text;
        DWORD type = REG_NONE;
        bool present = false;
    };

    Value read() const {
        Value value;
        DWORD size = 0;
        if (::RegQueryValueExW(key, L"Path", nullptr, &value.type, nullptr, &size) !=
            ERROR_SUCCESS) {
            return value;
        }
        value.present = true;
        value.text.resize(size / sizeof(wchar_t));
        ::RegQueryValueExW(key, L"Path", nullptr, &value.type,
                           reinterpret_cast<BYTE*>(value.text.data()), &size);
        value.text.resize(value.text.find(L'\0'));
        return value;
    }

    HKEY key = nullptr;

  private:
    std::wstring name_;
};

// More than NSIS or a 4096-character buffer holds, in the spellings a real PATH has.
std::wstring LongPath() {
    std::wstring path = L"%SystemRoot%\\system32;%SystemRoot%;C:\\Program Files\\Git\\cmd;";
    for (int i = 0; path.size() < 5000; ++i) {
        path += L"D:\\ツール\\tool " + std::to_wstring(i) + L"\\bin;";
    }
    path += L"%USERPROFILE%\\AppData\\Local\\Microsoft\\WindowsApps";
    return path;
}

TEST_F(SearchPathValue, ALongPathSurvivesToTheCharacterAndKeepsItsType) {
    for (const DWORD type : {REG_EXPAND_SZ, REG_SZ}) {
        SCOPED_TRACE(type);
        const std::wstring path = LongPath();
        ASSERT_GT(path.size(), 5000u);
        put(path, type);

        EXPECT_TRUE(AddToPathValue(key, kFolder));
        EXPECT_EQ(read().text, path + L";" + kFolder);
        EXPECT_EQ(read().type, type);
        EXPECT_FALSE(AddToPathValue(key, kFolder)) << "no second entry";
        EXPECT_EQ(read().text, path + L";" + kFolder);

        EXPECT_TRUE(RemoveFromPathValue(key, kFolder));
        EXPECT_EQ(read().text, path);
        EXPECT_EQ(read().type, type);
        EXPECT_FALSE(RemoveFromPathValue(key, kFolder));
        EXPECT_EQ(read().text, path);
    }
}

TEST_F(SearchPathValue, AMissingValueIsMadeExpandableAndGoesAgainWhenEmpty) {
    EXPECT_TRUE(AddToPathValue(key, kFolder));
    EXPECT_EQ(read().text, kFolder);
    EXPECT_EQ(read().type, static_cast<DWORD>(REG_EXPAND_SZ));
    EXPECT_TRUE(RemoveFromPathValue(key, kFolder));
    EXPECT_FALSE(read().present);
    EXPECT_FALSE(RemoveFromPathValue(key, kFolder));
}

TEST_F(SearchPathValue, TheUsersOwnEntryInAnotherCaseIsNeitherDoubledNorTakenAway) {
    const std::wstring own =
        L"C:\\Windows;C:\\USERS\\利用者\\APPDATA\\LOCAL\\PROGRAMS\\TARVOLINE\\";
    put(own, REG_EXPAND_SZ);
    EXPECT_FALSE(AddToPathValue(key, kFolder));
    EXPECT_FALSE(RemoveFromPathValue(key, kFolder));
    EXPECT_EQ(read().text, own);
}

TEST_F(SearchPathValue, AValueThatIsNoTextIsLeftAsItIs) {
    const DWORD number = 7;
    ::RegSetValueExW(key, L"Path", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                     sizeof(number));
    EXPECT_THROW(AddToPathValue(key, kFolder), Failure);
    EXPECT_THROW(RemoveFromPathValue(key, kFolder), Failure);
    EXPECT_EQ(read().type, static_cast<DWORD>(REG_DWORD));
}

}  // namespace
}  // namespace tarvoline::test
