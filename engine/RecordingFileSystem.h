#pragma once

#include <string>
#include <vector>

#include "engine/UndoJournal.h"
#include "services/FileSystem.h"
#include "services/FolderIdentities.h"

namespace tarvoline {

// The file system as a run uses it, noting each folder it makes, single or numbered, with the
// folder's identity taken at once, so that the run can be undone.
class RecordingFileSystem final : public FileSystem {
  public:
    RecordingFileSystem(FileSystem& real, FolderIdentities& identities)
        : real_(real), identities_(identities) {}

    bool isFolder(const std::string& path) override { return real_.isFolder(path); }
    bool createFolder(const std::string& path) override;
    void checkCreatable(const std::string& path) override { real_.checkCreatable(path); }
    bool hasEntry(const std::string& path) override { return real_.hasEntry(path); }

    // The folders made since the last run ended, oldest first.
    const std::vector<MadeFolder>& made() const { return made_; }
    // Ends a run: what it made goes to journal (nothing is written when nothing was made), and
    // the next run starts with none.
    void endRun(UndoJournal& journal);

  private:
    FileSystem& real_;
    FolderIdentities& identities_;
    std::vector<MadeFolder> made_;
};

}  // namespace tarvoline
