#include "os/windows/SearchPathRegistry.h"

#include <optional>
#include <string>
#include <utility>

#include "os/windows/SearchPathEntries.h"
#include "os/windows/SystemFailure.h"
#include "services/OwnFailure.h"

namespace tarvoline {

namespace {

constexpr wchar_t kValue[] = L"Path";

struct PathValue {
    std::wstring text;
    DWORD type = REG_EXPAND_SZ;
};

PathValue ReadPath(HKEY key) {
    PathValue value;
    DWORD size = 0;
    LSTATUS status = ::RegQueryValueExW(key, kValue, nullptr, &value.type, nullptr, &size);
    // Another program may lengthen it between the two calls: ask again with the new size.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = ::RegQueryValueExW(key, kValue, nullptr, &value.type,
                                    reinterpret_cast<BYTE*>(data.data()), &got);
        if (status == ERROR_SUCCESS) {
            data.resize(got / sizeof(wchar_t));
            data.erase(data.find_last_not_of(L'\0') + 1);
            value.text = std::move(data);
            break;
        }
        size = got;
    }
    if (status == ERROR_FILE_NOT_FOUND) {
        return {};
    }
    if (status != ERROR_SUCCESS) {
        throw SystemFailure("PATH", static_cast<unsigned long>(status));
    }
    // Anything else is no list of folders, and is not ours to rewrite.
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) {
        throw OwnReason("PATH", "engine", "reason.registryValueNotText");
    }
    return value;
}

void WritePath(HKEY key, const PathValue& value) {
    const LSTATUS status =
        value.text.empty()
            ? ::RegDeleteValueW(key, kValue)
            : ::RegSetValueExW(key, kValue, 0, value.type,
                               reinterpret_cast<const BYTE*>(value.text.c_str()),
                               static_cast<DWORD>((value.text.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS) {
        throw SystemFailure("PATH", static_cast<unsigned long>(status));
    }
}

bool Change(HKEY key, const std::optional<std::wstring>& changed, DWORD type) {
    if (!changed) {
        return false;
    }
    WritePath(key, {*changed, type});
    return true;
}

// The scope's Environment key, open for changing it.
class EnvironmentKey {
  public:
    explicit EnvironmentKey(SearchPathScope scope) {
        const bool machine = scope == SearchPathScope::AllUsers;
        const LSTATUS status = ::RegCreateKeyExW(
            machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
            machine ? L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment"
                    : L"Environment",
            0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        if (status != ERROR_SUCCESS) {
            throw SystemFailure("PATH", static_cast<unsigned long>(status));
        }
    }
    ~EnvironmentKey() { ::RegCloseKey(key_); }
    EnvironmentKey(const EnvironmentKey&) = delete;
    EnvironmentKey& operator=(const EnvironmentKey&) = delete;

    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

// Explorer, and through it every console started from now on, reads the environment again.
// A program that does not answer is not waited for long.
void AnnounceChange() {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                          reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG, 5000,
                          &result);
}

}  // namespace

bool AddToPathValue(HKEY key, std::wstring_view folder) {
    const PathValue value = ReadPath(key);
    return Change(key, PathWithFolder(value.text, folder), value.type);
}

bool RemoveFromPathValue(HKEY key, std::wstring_view folder) {
    const PathValue value = ReadPath(key);
    return Change(key, PathWithoutFolder(value.text, folder), value.type);
}

void AddToSearchPath(SearchPathScope scope, std::wstring_view folder) {
    if (AddToPathValue(EnvironmentKey(scope).get(), folder)) {
        AnnounceChange();
    }
}

void RemoveFromSearchPath(SearchPathScope scope, std::wstring_view folder) {
    if (RemoveFromPathValue(EnvironmentKey(scope).get(), folder)) {
        AnnounceChange();
    }
}

}  // namespace tarvoline
