#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "services/FileContents.h"

namespace tarvoline {

// Whole files as bytes: read at once, replaced at once.
class TextFileStore {
  public:
    // Larger than any settings file grows; a larger file is no file of ours and is not read.
    static constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

    virtual ~TextFileStore() = default;

    // Every byte of the file; nothing when there is no file at path (nor the folder it would be
    // in). Anything that is not a regular file (a folder, a FIFO, a device), a file larger than
    // kLargestFile and any other trouble throw Failure, without waiting for a writer or a device.
    virtual std::optional<std::string> read(const std::string& path) = 0;
    // Puts contents in place of the file at path, or creates it, in one atomic step: afterwards
    // the file is either the old one or the new one, byte for byte, even after a crash or a full
    // disk. Throws Failure when it could not be done, when contents are larger than kLargestFile
    // (a file the next read would refuse), or when the old file is one the user may not write
    // (made read-only to keep it as it is); the old file is then untouched. The contents are
    // written as they are handed out, never gathered whole.
    virtual void replace(const std::string& path, const FileContents& contents) = 0;
    void replace(const std::string& path, std::string_view contents) {
        replace(path, WholeContents(contents));
    }
    // Puts contents in place of the file at path as replace does and refuses the same files, but
    // may write the file itself, without a temporary file and without waiting for the disk: a
    // crash soon after, or a full disk during the write, can leave it mixed or cut short. For a
    // file that costs a user nothing when it is lost, and that a reader checks line by line.
    virtual void overwrite(const std::string& path, std::string_view contents) {
        replace(path, contents);
    }
};

}  // namespace tarvoline
