#include "cli/ReportingFileSystem.h"

#include "base/Failure.h"

namespace tarvoline {

namespace {

// Whether any entry has the name, as a new folder's creation would find it. When even that
// cannot be looked at, the creation would fail: checkCreatable says how, where it can.
bool EntryExists(const std::string& path, FileSystem& real) {
    try {
        return real.hasEntry(path);
    } catch (const Failure&) {
        real.checkCreatable(path);
        throw;
    }
}

}  // namespace

bool ReportingFileSystem::createFolder(const std::string& path) {
    const bool made = dryRun_ ? wouldCreate(path) : real_.createFolder(path);
    if (made) {
        report_.made(path, dryRun_);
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
