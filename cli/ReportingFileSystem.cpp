#include "cli/ReportingFileSystem.h"

#include <filesystem>
#include <system_error>

#include "base/Failure.h"
#include "base/PathSeparator.h"

namespace tarvoline {

namespace {

// Whether any entry has the name, a dangling link included, as a new folder's creation would
// find it.
bool EntryExists(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return false;
    }
    if (error) {
        throw Failure(path + ": " + error.message());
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
    if (wouldMake_.contains(path) || EntryExists(path)) {
        return false;
    }
    const std::string parent = path.substr(0, path.rfind(kPathSeparator) + 1);
    if (!parent.empty() && !real_.isFolder(parent)) {
        throw Failure(path + ": the folder to create it in does not exist");
    }
    wouldMake_.insert(path);
    return true;
}

}  // namespace tarvoline
