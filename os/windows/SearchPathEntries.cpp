#include "os/windows/SearchPathEntries.h"

#include <windows.h>

#include <vector>

namespace tarvoline {

namespace {

std::vector<std::wstring_view> Entries(std::wstring_view path) {
    std::vector<std::wstring_view> entries;
    while (true) {
        const std::size_t semicolon = path.find(L';');
        entries.push_back(path.substr(0, semicolon));
        if (semicolon == std::wstring_view::npos) {
            return entries;
        }
        path.remove_prefix(semicolon + 1);
    }
}

// The folder an entry names, without the quotes and trailing backslashes that do not change it.
std::wstring_view FolderOf(std::wstring_view entry) {
    if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"') {
        entry = entry.substr(1, entry.size() - 2);
    }
    while (entry.size() > 1 && entry.back() == L'\\') {
        entry.remove_suffix(1);
    }
    return entry;
}

// As the file system compares names: ordinal, case ignored.
bool SameFolder(std::wstring_view entry, std::wstring_view folder) {
    const std::wstring_view a = FolderOf(entry);
    const std::wstring_view b = FolderOf(folder);
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::optional<std::wstring> PathWithFolder(std::wstring_view path, std::wstring_view folder) {
    if (folder.empty()) {
        return std::nullopt;
    }
    for (std::wstring_view entry : Entries(path)) {
        if (SameFolder(entry, folder)) {
            return std::nullopt;
        }
    }
    if (path.empty()) {
        return std::wstring(folder);
    }
    // A value that ends in a separator keeps ending in one, so that taking the folder out
    // again gives back the value as it was.
    if (path.back() == L';') {
        return std::wstring(path) + std::wstring(folder) + L';';
    }
    return std::wstring(path) + L';' + std::wstring(folder);
}

std::optional<std::wstring> PathWithoutFolder(std::wstring_view path, std::wstring_view folder) {
    if (folder.empty()) {
        return std::nullopt;
    }
    std::wstring kept;
    bool removed = false;
    bool first = true;
    for (std::wstring_view entry : Entries(path)) {
        if (entry == folder) {
            removed = true;
            continue;
        }
        if (!first) {
            kept += L';';
        }
        kept += entry;
        first = false;
    }
    if (!removed) {
        return std::nullopt;
    }
    return kept;
}

}  // namespace tarvoline
