#include <gtest/gtest.h>

#include <vector>

#include "engine/MessageKinds.h"
#include "support/MessageKindPrinter.h"
#include "ui/form/MessageKinds.h"
#include "ui/main/MessageKinds.h"
#include "ui/picker/MessageKinds.h"

namespace tarvoline::test {
namespace {

// A layer of the tests' own declares a kind as any window would, and services/ knows nothing of
// it.
struct TestMessage {
    static constexpr MessageKind FolderMissing{"tests", "folderMissing"};
};

const std::vector<MessageKind> kEveryKind = {
    EngineMessage::Confirmation,       EngineMessage::AlreadyThere,
    EngineMessage::FolderMissing,      EngineMessage::NoFolderGiven,
    EngineMessage::NoDayCount,         EngineMessage::InvalidLabel,
    EngineMessage::CreationFailed,     EngineMessage::OpenFailed,
    MainWindowMessage::ClearHistory,   MainWindowMessage::NotANumber,
    MainWindowMessage::RangeBackwards, PickerMessage::FolderMissing,
    PickerMessage::InvalidAddress,     PickerMessage::DriveUnavailable,
    FormMessage::UnexpectedFault,      TestMessage::FolderMissing,
};

TEST(MessageKindTest, KindsOfDifferentLayersDifferWhereTheirIdsCoincide) {
    ASSERT_EQ(EngineMessage::FolderMissing.id(), PickerMessage::FolderMissing.id());
    for (std::size_t a = 0; a < kEveryKind.size(); ++a) {
        for (std::size_t b = 0; b < kEveryKind.size(); ++b) {
            EXPECT_EQ(kEveryKind[a] == kEveryKind[b], a == b)
                << testing::PrintToString(kEveryKind[a]) << " and "
                << testing::PrintToString(kEveryKind[b]);
        }
    }
}

// Each copy of the core has its own copy of a kind's name: the same name elsewhere is the same
// kind.
constexpr char kEngine[] = "engine";
constexpr char kConfirm[] = "confirm";

TEST(MessageKindTest, AKindIsItsNameWhereverTheNameIsStored) {
    constexpr MessageKind elsewhere{kEngine, kConfirm};
    ASSERT_NE(elsewhere.layer().data(), EngineMessage::Confirmation.layer().data());
    EXPECT_EQ(elsewhere, EngineMessage::Confirmation);
    EXPECT_NE(elsewhere, EngineMessage::AlreadyThere);
}

// A kind with one text is named as that text: an id the catalogue lacks would show itself.
TEST(MessageKindTest, AKindWithOneTextFindsItInTheCatalogue) {
    for (const MessageKind& kind :
         {EngineMessage::Confirmation, EngineMessage::AlreadyThere, EngineMessage::FolderMissing,
          EngineMessage::NoFolderGiven, EngineMessage::NoDayCount, EngineMessage::CreationFailed,
          EngineMessage::OpenFailed, MainWindowMessage::ClearHistory, MainWindowMessage::NotANumber,
          PickerMessage::FolderMissing, PickerMessage::InvalidAddress,
          FormMessage::UnexpectedFault}) {
        EXPECT_NE(MessageText(kind), kind.id()) << testing::PrintToString(kind);
    }
    // The same id in two layers is two texts: the picker's path has no closing quote.
    EXPECT_EQ(MessageText(EngineMessage::FolderMissing, {"/w/"}), "'/w/' は存在しません");
    EXPECT_EQ(MessageText(PickerMessage::FolderMissing, {"/w/"}), "'/w/ は存在しません");
}

}  // namespace
}  // namespace tarvoline::test
