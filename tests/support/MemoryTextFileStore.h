#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/TextFileStore.h"

namespace tarvoline::test {

// Whole files kept in memory, for runs that must not touch the disk.
class MemoryTextFileStore final : public TextFileStore {
  public:
    std::optional<std::string> read(const std::string& path) override {
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    using TextFileStore::replace;

    void replace(const std::string& path, const FileContents& contents) override {
        std::string& file = files[path];
        file.clear();
        contents.write([&](std::string_view piece) { file += piece; });
    }

    std::map<std::string, std::string> files;
};

}  // namespace tarvoline::test
