#include <gtest/gtest.h>

#include "engine/Messages.h"

namespace tarvoline::test {
namespace {

struct Sorted {
    std::string text;
    bool confirmation;
    bool failure;
};

class MessagesTest : public ::testing::TestWithParam<Sorted> {};

TEST_P(MessagesTest, EachTextIsKnownForWhatItIsWhateverThePathHolds) {
    EXPECT_EQ(IsConfirmationMessage(GetParam().text), GetParam().confirmation) << GetParam().text;
    EXPECT_EQ(IsCreationFailedMessage(GetParam().text), GetParam().failure) << GetParam().text;
}

// A path that holds another message's fixed words must not change what a message is.
const std::string kTricky = "/w/x' を作成します";

INSTANTIATE_TEST_SUITE_P(
    Texts, MessagesTest,
    ::testing::Values(Sorted{SingleConfirmationMessage("/w/20040301"), true, false},
                      Sorted{NumberedConfirmationMessage("/w/20040301"), true, false},
                      Sorted{AlreadyThereMessage(kTricky), false, false},
                      Sorted{FolderMissingMessage(kTricky), false, false},
                      Sorted{NoFolderGivenMessage(), false, false},
                      Sorted{NoDayCountMessage(), false, false},
                      Sorted{CreationFailedMessage(kTricky, "Permission denied"), false, true},
                      Sorted{CreationFailedMessage("/w/", kTricky), false, true},
                      Sorted{SingleConfirmationMessage(CreationFailedMessage("/w/", "x")), true,
                             false}));

TEST(MessagesTextTest, TheFailureNamesTheBaseFolderAndTheReasonEachOnItsOwnLine) {
    EXPECT_EQ(CreationFailedMessage("/w/", "Permission denied"),
              "フォルダを正常に作成できませんでした\r\n'/w/'\r\nPermission denied");
}

}  // namespace
}  // namespace tarvoline::test
