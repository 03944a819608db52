#pragma once

#include <optional>
#include <string>

#include "base/Failure.h"
#include "engine/RecordingFileSystem.h"
#include "engine/UndoJournal.h"
#include "os/SystemServices.h"
#include "settings/UndoJournalPlace.h"
#include "settings/editIni.h"

namespace tarvoline {

// The file system of the runs that can be undone: each run, a press of the window's button or
// one command line, ends by putting what it made into the journal beside the settings.
class RunRecord {
  public:
    RunRecord(SystemServices& system, const EditIni& settings)
        : system_(system),
          settings_(settings),
          recording_(system.fileSystem, system.folderIdentities) {}

    FileSystem& fileSystem() { return recording_; }
    // True while the run has made a folder that endRun has not recorded yet.
    bool madeAny() const { return !recording_.made().empty(); }

    // Only a run that made something looks for the journal at all. The failure when it could not
    // be written: the folders stay made, only the undo is lost.
    std::optional<Failure> endRun() {
        if (recording_.made().empty()) {
            return std::nullopt;
        }
        try {
            const UndoJournalPlace place = FindUndoJournal(settings_);
            system_.settingsLocation.makeFolders(place.folder);
            UndoJournal journal(place.path, system_.settingsStore, system_.journalGuard);
            recording_.endRun(journal);
        } catch (const Failure& failure) {
            return failure;
        }
        return std::nullopt;
    }

  private:
    SystemServices& system_;
    const EditIni& settings_;
    RecordingFileSystem recording_;
};

}  // namespace tarvoline
