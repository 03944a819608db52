/*
 * Checks, on real folders, that a run of folder making can be undone through its journal.
 * runMaking makes folders through a RecordingFileSystem and endRun writes them to the journal;
 * undo then calls RunUndo, which reads that journal, removes what it may and answers with an exit
 * code and two text outputs. Between the two, a test changes the folders or the journal, and
 * afterwards it compares the code, the texts, what is left on disk and often the journal itself.
 * The journal is the link between the halves, so a run has to be ended before its undo.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Failure.h"
#include "cli/UndoRun.h"
#include "engine/RecordingFileSystem.h"
#include "support/FileBytes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "support/AsOtherUser.h"
#endif

namespace tarvoline::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs that make folders in a work folder and the undo of the last one, on the real file system,
// with the journal in a folder of its own.
class UndoRunTest : public ::testing::Test {
  protected:
    // Makes the journal's folder but not the journal, so a test can tell whether a run wrote one.
    UndoRunTest()
        : work_(temp.make("work")), journalPath_(temp.make("settings") / "Tarvoline.undo") {}

    std::string at(const std::string& name) const { return (work_ / name).string(); }

    // One run, making each name in the work folder, ended as a program ends it.
    void runMaking(const std::vector<std::string>& names) {
        // A new recorder for each call keeps the folders of one run apart from those of the next.
        RecordingFileSystem recording(fileSystem, identities);
        for (const std::string& name : names) {
            recording.createFolder(at(name));
        }
        recording.endRun(journal);
    }

    ExitCode undo(bool dryRun = false) {
        // Fresh outputs for each call: tests that undo twice compare the whole text of the second
        // undo alone.
        out = StringOutput();
        err = StringOutput();
        return RunUndo(dryRun, journal, identities, out, err);
    }

    // Entries come in the order the folders were made, oldest first, and none are left after a
    // complete undo.
    std::vector<MadeFolder> recorded() { return journal.hold().read(); }

    // Members are built in the order declared, so temp has to stand before the two paths, calls
    // before store, and journalPath_, store and guard before the journal built from them.
    TempFolder temp;
    fs::path work_;
    fs::path journalPath_;
    SystemFileSystem fileSystem;
    SystemFolderIdentities identities;
    SystemFileCalls calls;
    SystemTextFileStore store{calls};
    SystemJournalGuard guard;
    UndoJournal journal{journalPath_.string(), store, guard};
    StringOutput out;
    StringOutput err;
};

TEST_F(UndoRunTest, RemovesWhatTheRunMadeNewestFirstAndThenHasNothingToUndo) {
    runMaking({"20270105-001", "20270105-002", "20270105-003"});
    ASSERT_EQ(recorded().size(), 3u);
    // The journal has 001 at the front, while the undo works from the back: 003, 002, 001.
    EXPECT_EQ(recorded().front().path, at("20270105-001"));

    EXPECT_EQ(undo(), ExitCode::Done);
    EXPECT_EQ(out.text(),
              at("20270105-003") + "\n" + at("20270105-002") + "\n" + at("20270105-001") + "\n");
    EXPECT_THAT(err.text(), IsEmpty());
    EXPECT_TRUE(fs::is_empty(work_));
    EXPECT_THAT(recorded(), IsEmpty());

    // An empty journal is not a failure: the code is Skipped, and the reason goes to err, not out.
    EXPECT_EQ(undo(), ExitCode::Skipped);
    EXPECT_THAT(err.text(), HasSubstr("nothing to undo"));
    EXPECT_THAT(out.text(), IsEmpty());
}

TEST_F(UndoRunTest, LeavesEachFolderThatChangedAndSaysWhy) {
    // The undo goes backwards through these names, so the messages below start with "was a folder"
    // and end with "full".
    runMaking({"kept", "full", "gone", "replaced", "was a folder"});
    WriteFileBytes(work_ / "full" / "notes.txt", "mine");
    fs::remove(work_ / "gone");
    // Another folder under the same name, which ext4 gives the removed one's inode.
    fs::remove(work_ / "replaced");
    // Path and inode number may both match the recorded folder here, so the undo needs more than
    // these two to tell them apart.
    fs::create_directory(work_ / "replaced");
    fs::remove(work_ / "was a folder");
    WriteFileBytes(work_ / "was a folder", "a file");

    // One folder does go, but a run that leaves others behind still ends as Skipped.
    EXPECT_EQ(undo(), ExitCode::Skipped);
    EXPECT_EQ(out.text(), at("kept") + "\n");
    EXPECT_EQ(err.text(), "tarvoline: left " + at("was a folder") +
                              ": replaced by a link or a file\n"
                              "tarvoline: left " +
                              at("replaced") + ": replaced by another folder\n" +
                              "tarvoline: left " + at("gone") + ": gone\n" + "tarvoline: left " +
                              at("full") + ": not empty\n");
    EXPECT_EQ(ReadFileBytes(work_ / "full" / "notes.txt"), "mine");
    EXPECT_TRUE(fs::is_directory(work_ / "replaced"));
    EXPECT_TRUE(fs::is_regular_file(work_ / "was a folder"));

    // Only the folder that may still be emptied stays to be undone.
    ASSERT_EQ(recorded().size(), 1u);
    // The entry that stayed in the journal is enough to finish the work later. The gone and
    // replaced folders were dropped from it, so this undo ends as Done without naming them again.
    fs::remove(work_ / "full" / "notes.txt");
    EXPECT_EQ(undo(), ExitCode::Done);
    EXPECT_EQ(out.text(), at("full") + "\n");
    EXPECT_FALSE(fs::exists(work_ / "full"));
}

#ifndef _WIN32
TEST_F(UndoRunTest, NeverFollowsALinkPutWhereAFolderWas) {
    runMaking({"linked"});
    const fs::path target = temp.make("elsewhere");
    fs::remove(work_ / "linked");
    // The target is an empty folder, so a check that looked through the link would find something
    // it could remove.
    fs::create_directory_symlink(target, work_ / "linked");

    // The dry run has to come first: it keeps the journal entry, whereas the real undo drops a
    // folder that was replaced and would leave the second pass nothing to report.
    for (const bool dryRun : {true, false}) {
        EXPECT_EQ(undo(dryRun), ExitCode::Skipped);
        EXPECT_EQ(err.text(),
                  "tarvoline: left " + at("linked") + ": replaced by a link or a file\n");
    }
    EXPECT_TRUE(fs::is_symlink(work_ / "linked"));
    EXPECT_TRUE(fs::is_directory(target));
}
#endif

TEST_F(UndoRunTest, UndoesOnlyTheLastRun) {
    runMaking({"first"});
    runMaking({"second", "third"});
    // The second run's journal took the place of the first one's, so "first" is no longer known to
    // the undo.
    EXPECT_EQ(undo(), ExitCode::Done);
    EXPECT_EQ(out.text(), at("third") + "\n" + at("second") + "\n");
    EXPECT_TRUE(fs::is_directory(work_ / "first"));
}

// The journal is rewritten in place: what a longer run left must not outlast a shorter one.
TEST_F(UndoRunTest, AShorterRunLeavesNothingOfTheLongerOneBefore) {
    runMaking({"first with a long name", "second with a long name", "third"});
    runMaking({"fourth"});
    // One entry after three longer ones: leftover bytes would show up as more entries or as a
    // journal that cannot be read.
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded().front().path, at("fourth"));
}

// A journal made read-only is kept as it is, as a replaced file would be.
TEST_F(UndoRunTest, AReadOnlyJournalIsNotRewritten) {
    runMaking({"first"});
    const std::string before = ReadFileBytes(journalPath_);
    fs::permissions(journalPath_, fs::perms::owner_read);
    // Written out instead of calling runMaking, so that the expected throw is tied to endRun and
    // not to createFolder.
    RecordingFileSystem recording(fileSystem, identities);
    recording.createFolder(at("second"));
    EXPECT_THROW(recording.endRun(journal), Failure);
    EXPECT_EQ(ReadFileBytes(journalPath_), before);
}

TEST_F(UndoRunTest, ARunThatMadeNothingWritesNothing) {
    fs::create_directory(work_ / "already");
    runMaking({"already"});
    EXPECT_FALSE(fs::exists(journalPath_)) << "the name was taken: nothing was made";
    // Not even the lock file appears beside the journal when there is nothing to record.
    EXPECT_FALSE(fs::exists(journalPath_.string() + ".lock"));

    runMaking({"made"});
    const std::string before = ReadFileBytes(journalPath_);
    // Both names are taken by now, so this run makes nothing and the journal of the run before
    // stays available to the undo.
    runMaking({"made", "already"});
    EXPECT_EQ(ReadFileBytes(journalPath_), before);
    EXPECT_EQ(undo(), ExitCode::Done);
    EXPECT_EQ(out.text(), at("made") + "\n");
}

TEST_F(UndoRunTest, ADryRunSaysWhatWouldGoAndChangesNothing) {
    runMaking({"empty", "full"});
    WriteFileBytes(work_ / "full" / "notes.txt", "mine");
    const std::string before = ReadFileBytes(journalPath_);

    // The dry run gives the code a real undo would give: "full" would be left, hence Skipped.
    EXPECT_EQ(undo(true), ExitCode::Skipped);
    EXPECT_EQ(out.text(), at("empty") + "\n");
    EXPECT_EQ(err.text(), "tarvoline: left " + at("full") + ": not empty\n");
    EXPECT_TRUE(fs::is_directory(work_ / "empty"));
    // Equal bytes show that the journal was not rewritten, so a real undo can still follow.
    EXPECT_EQ(ReadFileBytes(journalPath_), before);
}

TEST_F(UndoRunTest, AJournalItCannotReadRemovesNothing) {
    runMaking({"made"});
    // The entry before the added text is intact, yet the journal is refused as a whole and "made"
    // stays.
    WriteFileBytes(journalPath_, ReadFileBytes(journalPath_) + "garbage");
    EXPECT_EQ(undo(), ExitCode::Failed);
    EXPECT_THAT(err.text(), HasSubstr("cannot undo: " + journalPath_.string()));
    EXPECT_THAT(out.text(), IsEmpty());
    EXPECT_TRUE(fs::is_directory(work_ / "made"));
}

#ifndef _WIN32
TEST_F(UndoRunTest, AnotherUsersJournalIsNotActedOn) {
    runMaking({"made"});
    // The same text is written back by the other user, so the refusal below comes from the owner
    // and not from the content.
    const std::string text = ReadFileBytes(journalPath_);
    fs::remove(journalPath_);
    // Both folders are opened to everyone so that the other user can reach the settings folder and
    // create a file in it.
    fs::permissions(temp.path(), fs::perms::all);
    fs::permissions(journalPath_.parent_path(), fs::perms::all);
    ASSERT_EQ(AsOtherUser([&] {
                  SystemFileCalls otherCalls;
                  SystemTextFileStore otherStore(otherCalls);
                  otherStore.replace(journalPath_.string(), text);
                  return 0;
              }),
              0);
    EXPECT_EQ(undo(), ExitCode::Failed);
    EXPECT_THAT(err.text(), HasSubstr("belongs to another user"));
    EXPECT_TRUE(fs::is_directory(work_ / "made"));
}
#endif

}  // namespace
}  // namespace tarvoline::test
