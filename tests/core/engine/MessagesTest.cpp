#include <gtest/gtest.h>

#include "engine/Messages.h"
#include "support/MessageKindPrinter.h"

namespace tarvoline::test {

namespace {

struct Made {
    MessageRequest request;
    MessageKind kind;
    MessageButtons buttons;
};

class MessagesTest : public ::testing::TestWithParam<Made> {};

TEST_P(MessagesTest, EachMessageCarriesItsKindAndButtons) {
    EXPECT_EQ(GetParam().request.kind, GetParam().kind) << GetParam().request.text;
    EXPECT_EQ(GetParam().request.buttons, GetParam().buttons) << GetParam().request.text;
    EXPECT_EQ(GetParam().request.icon, MessageIcon::None);
}

// A path that holds another message's fixed words must not change what a message is.
const std::string kTricky = "/w/x' を作成します";

INSTANTIATE_TEST_SUITE_P(
    Requests, MessagesTest,
    ::testing::Values(
        Made{SingleConfirmationMessage("/w/20040301"), EngineMessage::Confirmation,
             MessageButtons::OkCancel},
        Made{NumberedConfirmationMessage("/w/20040301"), EngineMessage::Confirmation,
             MessageButtons::OkCancel},
        Made{AlreadyThereMessage(kTricky), EngineMessage::AlreadyThere, MessageButtons::Ok},
        Made{NumberAlreadyThereMessage(kTricky), EngineMessage::AlreadyThere,
             MessageButtons::OkCancel},
        Made{FolderMissingMessage(kTricky), EngineMessage::FolderMissing, MessageButtons::Ok},
        Made{NoFolderGivenMessage(), EngineMessage::NoFolderGiven, MessageButtons::Ok},
        Made{NoDayCountMessage(), EngineMessage::NoDayCount, MessageButtons::Ok},
        Made{CreationFailedMessage(kTricky, kTricky), EngineMessage::CreationFailed,
             MessageButtons::Ok}));

TEST(MessagesTextTest, PathsStandBetweenQuotesBeforeTheFixedText) {
    EXPECT_EQ(SingleConfirmationMessage("/w/1").text, "'/w/1' を作成します");
    EXPECT_EQ(NumberedConfirmationMessage("/w/1").text, "'/w/1' + 連番 でフォルダを作成します");
    EXPECT_EQ(AlreadyThereMessage("/w/1").text, "'/w/1' は既に存在します");
    EXPECT_EQ(FolderMissingMessage("/w/").text, "'/w/' は存在しません");
    EXPECT_EQ(CreationFailedMessage("/w/", "Permission denied").text,
              "フォルダを正常に作成できませんでした\r\n'/w/'\r\nPermission denied");
}

}  // namespace
}  // namespace tarvoline::test
