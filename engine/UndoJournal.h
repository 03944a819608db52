#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/FolderIdentities.h"
#include "services/JournalGuard.h"
#include "services/TextFileStore.h"

namespace tarvoline {

// One folder a run made: what it was then, and where.
struct MadeFolder {
    FolderIdentity identity;
    std::string path;

    friend bool operator==(const MadeFolder&, const MadeFolder&) = default;
};

// The journal's text: a version line, then one folder a line in the order they were made, its
// identity in hexadecimal (volume, file, birth) and its path, with "%", line breaks and the other
// control bytes as
// "%" and two hexadecimal digits, so that any name fits on its line.
std::string FormatUndoJournal(const std::vector<MadeFolder>& folders);
// The folders of a journal's text. Throws Failure on a text that is no journal of this version.
std::vector<MadeFolder> ParseUndoJournal(std::string_view text);

// The journal of the last run that made folders, kept whole in one file and only ever rewritten
// whole, under its lock. It is overwritten, not replaced with a synced copy: no run waits for the
// disk to record its undo. A crash right after a run can cost that undo, never a wrong removal: a
// journal cut short is refused whole, and a folder is removed only while it is the very one made.
class UndoJournal {
  public:
    UndoJournal(std::string path, TextFileStore& store, JournalGuard& guard)
        : path_(std::move(path)), store_(store), guard_(guard) {}

    const std::string& path() const { return path_; }
    // Puts run in place of what the journal held. A run that made nothing leaves the journal as
    // it is, and takes no lock.
    void record(const std::vector<MadeFolder>& run);

    // The journal while its lock is held.
    class Held {
      public:
        // The folders recorded; nothing to undo when empty. Throws Failure when the file cannot be
        // read, is no journal, or is another user's.
        std::vector<MadeFolder> read();
        // Puts folders in place of what the journal held.
        void replace(const std::vector<MadeFolder>& folders);

      private:
        friend class UndoJournal;
        explicit Held(UndoJournal& journal)
            : journal_(journal), lock_(journal.guard_.lock(journal.path_)) {}

        UndoJournal& journal_;
        std::unique_ptr<HeldLock> lock_;
    };
    // Takes the lock, waiting for a run that is writing the journal.
    Held hold() { return Held(*this); }

  private:
    std::string path_;
    TextFileStore& store_;
    JournalGuard& guard_;
};

}  // namespace tarvoline
