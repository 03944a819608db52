#pragma once

#include <set>
#include <string>

#include "cli/RunReport.h"
#include "services/FileSystem.h"

namespace tarvoline {

// The real file system, telling the report every folder made. On a dry run it
// makes nothing and writes what it would make: a name that is taken (on disk, or earlier in the
// same dry run) is still already there, and a folder that could not be made (its base folder
// missing, not writable, on a read-only disk) fails as creating it would, with the same reason.
// A full disk or a quota is only found by writing.
class ReportingFileSystem final : public FileSystem {
  public:
    ReportingFileSystem(FileSystem& real, RunReport& report, bool dryRun)
        : real_(real), report_(report), dryRun_(dryRun) {}

    bool isFolder(const std::string& path) override { return real_.isFolder(path); }
    bool createFolder(const std::string& path) override;
    void checkCreatable(const std::string& path) override { real_.checkCreatable(path); }
    bool hasEntry(const std::string& path) override { return real_.hasEntry(path); }

  private:
    bool wouldCreate(const std::string& path);

    FileSystem& real_;
    RunReport& report_;
    bool dryRun_;
    std::set<std::string> wouldMake_;
};

}  // namespace tarvoline
