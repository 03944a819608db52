#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/TextFileStore.h"
#include "settings/ProfileDocument.h"
#include "settings/ProfileEncoding.h"

namespace tarvoline {

// The three Windows profile-string calls with their parameter lists and results, on every
// platform, so that the settings code reads like the calls it was made with:
//
//     PrivateProfile profile(store);
//     char buffer[255];
//     profile.GetPrivateProfileStringA("option", "date_time0", "", buffer, 6, path);
//     profile.GetPrivateProfileIntA("option", "window_open", -1, path);
//     profile.WritePrivateProfileStringA("option", "kugiri", "1", path);
//     profile.WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);  // commits the save
//
// A file is read whole at the first call that names its path; every later call reads and
// changes only that copy in memory. Writes reach the disk only when the three-null call commits
// them: the file is then replaced once, atomically (see TextFileStore), and is either the old
// file or the new one. How names, values, line breaks and quotes are read, and where written
// lines go, is ProfileDocument's. Texts are in the system's code page; byte limits never split a
// character. A file that starts with a byte-order mark is Unicode (UTF-8, or UTF-16 in either
// byte order), as the Windows calls read it: the mark is not part of the first line, and the file
// is written back in its own encoding with its mark.
//
// A file that exists but cannot be read gives every default, and nothing is ever written over
// it, so the settings in it are not lost for a run that could not see them.
class PrivateProfile final {
  public:
    explicit PrivateProfile(TextFileStore& store) : store_(store) {}
    // It keeps a place in its own list of files.
    PrivateProfile(const PrivateProfile&) = delete;
    PrivateProfile& operator=(const PrivateProfile&) = delete;

    // Copies the key's value, or the default when the file, the section or the key is missing,
    // into buffer and ends it with a NUL. A text longer than size - 1 bytes is cut to the whole
    // characters that fit in size - 1 bytes. Returns the number of bytes copied, without the
    // NUL: 0 for an empty value. A null default counts as empty and, as on Windows, loses its
    // trailing spaces. With a null buffer or a size of 0 nothing is copied. The Windows lists of
    // names for a null section or key are not provided: those calls give the default.
    std::uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                           const char* defaultText, char* buffer,
                                           std::uint32_t size, const char* path);

    // The key's value read as a signed decimal number: optional spaces, an optional sign, then
    // digits up to the first other character ("12abc" is 12, "-1" is -1, "abc" is 0; beyond the
    // range of int it stops at the nearest end). The default when the file, the section or the
    // key is missing or the value is empty. Windows gives the number as a UINT that callers read
    // as signed; this gives it signed.
    int GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                              const char* path);

    // Sets the key to value in memory. A value holding a line break is written up to its first
    // CR or LF, so that no value changes the file's structure. A value that would lose the blanks
    // or the pair of quotes around it on reading is written between double quotes, so that
    // every value reads back exactly as written. A null value removes the key, a
    // null key removes the whole section. False when the call cannot be carried out: no path or
    // section, a name that could not be read back (a line break in it, "=" in a key, "]" in a
    // section, ";" or "[" opening a key), or a file that could not be read.
    //
    // With section, key and value all null, commits what was written for path since the file
    // was read: true when the file was replaced (or nothing was written), false when it could
    // not be or when the file could not be read in the first place. The old file is then
    // untouched, and the writes stay in memory for another try.
    bool WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                    const char* path);

  private:
    struct CachedFile {
        std::string toDocument(std::string_view text) const;
        // The key's value in the system's code page; nothing without the section or the key.
        // Valid until the document or `converted` next changes.
        std::optional<std::string_view> value(const char* section, const char* key,
                                              std::string& converted) const;

        ProfileDocument document;
        ProfileEncoding encoding = ProfileEncoding::SystemCodePage;
        std::string tail;  // written after the text, as DecodeProfile found it
        bool readable = true;
        bool written = false;
    };

    CachedFile& cached(std::string_view path);
    [[nodiscard]] bool flush(const char* path);

    TextFileStore& store_;
    // By path; looked up by the caller's C string, with no copy of it.
    std::map<std::string, CachedFile, std::less<>> files_;
    // The file named last, tried first: the settings are read call after call from one file.
    std::map<std::string, CachedFile, std::less<>>::iterator lastFile_ = files_.end();
};

}  // namespace tarvoline
