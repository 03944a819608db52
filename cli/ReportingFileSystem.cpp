#include "cli/ReportingFileSystem.h"

#include <filesystem>
#include <system_error>

#include "base/Failure.h"

namespace tarvoline {

namespace {

// Whether any entry has the name, a dangling link included, as a new folder's creation would
// find it. When even that cannot be looked at, the creation would fail: real says how.
bool EntryExists(const std::string& path, FileSystem& real) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return false;
    }
    if (error) {
        real.checkCreatable(path);
        throw Failure(path, error.message());
    }
    return true;
}

}  // namespace

bool ReportingFileSystem::createFolder(const std::string& path) {
    const bool made = dryRun_ ? wouldCreate(path) : real_.createFolder(path);
    if (made) {
        out_ << path << '\n';
    }
    return made;
}

bool ReportingFileSystem::wouldCreate(const std::string& path) {
    if (wouldMake_.contains(path) || EntryExists(path, real_)) {
        return false;
    }
    real_.checkCreatable(path);
    wouldMake_.insert(path);
    return true;
}

}  // namespace tarvoline
