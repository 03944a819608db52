#include "engine/RecordingFileSystem.h"

#include "base/Failure.h"

namespace tarvoline {

bool RecordingFileSystem::createFolder(const std::string& path) {
    if (!real_.createFolder(path)) {
        return false;
    }
    // The folder is made whatever happens now. One gone or replaced before it could be looked at
    // is not the one this run made, and one that cannot be looked at is never undone.
    try {
        if (const auto identity = identities_.identify(path)) {
            made_.push_back({*identity, identities_.absolute(path)});
        }
    } catch (const Failure&) {
    }
    return true;
}

void RecordingFileSystem::endRun(UndoJournal& journal) {
    std::vector<MadeFolder> run;
    run.swap(made_);
    journal.record(run);
}

}  // namespace tarvoline
