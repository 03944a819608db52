#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "engine/UndoJournal.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(UndoJournalText, KeepsEveryNameOnItsLineAndReadsBackWhatWasWritten) {
    const std::vector<MadeFolder> folders{
        {{0xfe00, 0xb0c0a2, 0x18a6f1c2b3d4e5f6}, "/home/u/20270105_見積"},
        {{0, 0xffffffffffffffff, 0}, "/tmp/a line\nbreak, 100% and a\ttab\x7f"},
        {{7, 1, 2}, "C:\\Users\\u\\20270105"},
    };
    const std::string text = FormatUndoJournal(folders);
    EXPECT_EQ(text,
              "tarvoline undo journal 1\n"
              "fe00 b0c0a2 18a6f1c2b3d4e5f6 /home/u/20270105_見積\n"
              "0 ffffffffffffffff 0 /tmp/a line%0abreak, 100%25 and a%09tab%7f\n"
              "7 1 2 C:\\Users\\u\\20270105\n");
    EXPECT_EQ(ParseUndoJournal(text), folders);
    EXPECT_THAT(ParseUndoJournal(FormatUndoJournal({})), IsEmpty());
}

TEST(UndoJournalText, RefusesWhatIsNoJournalOfThisVersion) {
    for (const std::string_view text : {
             "",
             "tarvoline undo journal 2\n",
             "tarvoline undo journal 1",
             "tarvoline undo journal 1\n1 2 3 /a",
             "tarvoline undo journal 1\n1 2 3\n",
             "tarvoline undo journal 1\n1 2 3 \n",
             "tarvoline undo journal 1\nx 2 3 /a\n",
             "tarvoline undo journal 1\n1 2 /a\n",
             "tarvoline undo journal 1\n1 2 3 /a%2\n",
             "tarvoline undo journal 1\n1 2 3 /a%zz\n",
             "tarvoline undo journal 1\n1 2 3 /a\rb\n",
             "tarvoline undo journal 1\n1 10000000000000000 3 /a\n",
         }) {
        EXPECT_THROW(ParseUndoJournal(text), Failure) << text;
    }
    EXPECT_THAT(ParseUndoJournal("tarvoline undo journal 1\n1 2 3 /a\n"),
                ElementsAre(MadeFolder{{1, 2, 3}, "/a"}));
}

}  // namespace
}  // namespace tarvoline::test
