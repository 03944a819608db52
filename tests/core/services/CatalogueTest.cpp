#include <gtest/gtest.h>

#include <algorithm>

#include "cli/CreateNotice.h"
#include "engine/FolderLabel.h"
#include "engine/Messages.h"
#include "services/Catalogue.h"
#include "ui/form/ModelFault.h"

namespace tarvoline::test {
namespace {

// The tests run in Japanese (tests/CMakeLists.txt) but for those named InEnglish.
TEST(CatalogueTest, JapaneseIsTheLanguageOfTheTests) {
    EXPECT_EQ(CatalogueLanguage(), "ja");
    EXPECT_EQ(CatalogueText("ui/main", "cmdExec"), "実行");
}

TEST(CatalogueTest, EachArgumentTakesItsPlaceOnceAndAnUnknownIdShowsItself) {
    EXPECT_EQ(CatalogueText("engine", "creationFailed", {"/w/{1}", "{0}"}),
              "フォルダを正常に作成できませんでした\r\n'/w/{1}'\r\n{0}");
    EXPECT_EQ(CatalogueText("engine", "preview.range", {"a"}), "フォルダ名：a ～ {1}");
    EXPECT_EQ(CatalogueText("ui/main", "noSuchText"), "noSuchText");
    EXPECT_EQ(CatalogueText("engine", "cmdExec"), "cmdExec");
}

// The program's own failure reasons and the undo run's lines, with their English words, which
// are what they were before there were catalogues and what scripts may read.
struct OwnWords {
    const char* layer;
    const char* id;
    const char* english;
};
constexpr OwnWords kOwnWords[] = {
    {"engine", "reason.notAnUndoJournal", "not an undo journal of this version (line {0})"},
    {"engine", "reason.anotherUsersFile", "the file belongs to another user"},
    {"engine", "reason.notARegularFile", "not a regular file"},
    {"engine", "reason.replacedDuringSave", "replaced by another file during the save"},
    {"engine", "reason.localTimeUnknown", "the local time is unknown"},
    {"engine", "reason.numbersPastHighest", "{0} is there: {1} more would pass {2}"},
    {"engine", "reason.notToAnsiCodePage", "a text could not be converted to the ANSI code page"},
    {"engine", "reason.notFromAnsiCodePage",
     "a text could not be converted from the ANSI code page"},
    {"engine", "reason.setupIsForLinux",
     "setup-file-managers is for the file managers of Linux desktops"},
    {"engine", "reason.registryValueNotText", "the registry value is not text"},
    {"engine", "subject.currentFolder", "the current folder"},
    {"engine", "subject.windowsFolder", "the Windows folder"},
    {"ui/picker", "reason.noFolderKnown", "no folder is known for '{0}'"},
    {"cli", "undo.nothing-to-undo",
     "nothing to undo: no run has made a folder since the last undo"},
    {"cli", "undo.left", "left {0}: {1}"},
    {"cli", "undo.left-after-failure", "left {0}:\n{1}"},
    {"cli", "undo.cannot-undo", "cannot undo: {0}"},
    {"cli", "undo.not-empty", "not empty"},
    {"cli", "undo.gone", "gone"},
    {"cli", "undo.replaced", "replaced by another folder"},
    {"cli", "undo.not-a-folder", "replaced by a link or a file"},
    {"cli", "report.not-handled", "not handled after the failure: {0}"},
};

TEST(CatalogueTest, OwnReasonsAndUndoLinesAreInTheJapaneseCatalogue) {
    for (const OwnWords& words : kOwnWords) {
        const std::string_view japanese = CatalogueText(words.layer, words.id);
        EXPECT_TRUE(std::any_of(japanese.begin(), japanese.end(),
                                [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }))
            << words.id << ": " << japanese;
    }
}

TEST(CatalogueTest, OwnReasonsAndUndoLinesInEnglish) {
    if (CatalogueLanguage() != "en") {
        GTEST_SKIP() << "run in English by tests/CMakeLists.txt";
    }
    for (const OwnWords& words : kOwnWords) {
        EXPECT_EQ(CatalogueText(words.layer, words.id), words.english) << words.id;
    }
}

TEST(CatalogueTest, TheMessagesInEnglish) {
    if (CatalogueLanguage() != "en") {
        GTEST_SKIP() << "run in English by tests/CMakeLists.txt";
    }
    EXPECT_EQ(SingleConfirmationMessage("/w/20040301").text, "Create '/w/20040301'?");
    EXPECT_EQ(CreationFailedMessage("/w", "why").text,
              "The folder could not be created.\r\n'/w'\r\nwhy");
    EXPECT_EQ(LabelFaultMessage({LabelFault::Kind::Character, " "}).text,
              "The name holds a character that no folder name may hold: space");
    EXPECT_EQ(CreateNotice(ExitCode::Skipped, "/w/a\n", "").summary,
              "Some folders were not created");
    EXPECT_EQ(UndoButtonCaption(), "Undo");
    EXPECT_EQ(ModelFaultText("what"),
              "An internal error ends the program. The settings are not saved.\r\nwhat");
}

}  // namespace
}  // namespace tarvoline::test
