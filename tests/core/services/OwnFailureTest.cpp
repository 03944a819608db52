#include "services/OwnFailure.h"

#include <gtest/gtest.h>

namespace tarvoline::test {
namespace {

#ifndef _WIN32
// The tests run in the C locale: the window's language is Japanese there and the command line's
// English, and each failure in the program's own words is said in the one that shows it. Windows
// always has a UI language, which both speak.
TEST(OwnFailureTest, EachFrontEndSaysTheProgramsOwnWordsInItsLanguage) {
    const Failure own = OwnReason("/w/Tarvoline.undo", "engine", "reason.notAnUndoJournal", {"3"});
    EXPECT_EQ(own.reason(), "このバージョンの取り消し記録ではありません (3 行目)");
    EXPECT_EQ(FailureReason(own), own.reason());
    EXPECT_EQ(FailureReasonOr("en", own), "not an undo journal of this version (line 3)");
    EXPECT_EQ(FailureTextOr("en", own),
              "/w/Tarvoline.undo: not an undo journal of this version (line 3)");

    const Failure moved = OwnReason("engine", "reason.notARegularFile").about("/w/x");
    EXPECT_EQ(moved.what(), std::string("/w/x: 通常のファイルではありません"));
    EXPECT_EQ(FailureTextOr("en", moved), "/w/x: not a regular file");

    const Failure subject = OwnSubject("engine", "subject.currentFolder", "Permission denied");
    EXPECT_EQ(subject.what(), std::string("現在のフォルダ: Permission denied"));
    EXPECT_EQ(FailureTextOr("en", subject), "the current folder: Permission denied");

    // Named below the catalogue, in English until a layer that reads one looks it up.
    const Failure named(std::nullopt, "no folder is known for 'D:x'", std::nullopt,
                        CataloguedText{"ui/picker", "reason.noFolderKnown", {"D:x"}});
    EXPECT_EQ(FailureReason(named), "'D:x' のフォルダが分かりません");
}
#endif

TEST(OwnFailureTest, TheSystemsOwnWordsStayAsTheySaidThem) {
    const Failure system("/w", "Permission denied");
    EXPECT_EQ(FailureReason(system), "Permission denied");
    EXPECT_EQ(FailureReasonOr("ja", system), "Permission denied");
    EXPECT_EQ(FailureTextOr("en", system), "/w: Permission denied");
    EXPECT_EQ(FailureTextOr("en", Failure("alone")), "alone");
}

}  // namespace
}  // namespace tarvoline::test
