#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvoline {

// Whole files as bytes: read at once, replaced at once.
class TextFileStore {
  public:
    virtual ~TextFileStore() = default;

    // Every byte of the file; nothing when there is no file at path (nor the folder it would be
    // in). Any other trouble, a folder at path among them, throws Failure.
    virtual std::optional<std::string> read(const std::string& path) = 0;
    // Puts contents in place of the file at path, or creates it, in one atomic step: afterwards
    // the file is either the old one or the new one, byte for byte, even after a crash or a full
    // disk. Throws Failure when it could not be done; the old file is then untouched.
    virtual void replace(const std::string& path, std::string_view contents) = 0;
};

}  // namespace tarvoline
