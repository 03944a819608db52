#include <gtest/gtest.h>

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
