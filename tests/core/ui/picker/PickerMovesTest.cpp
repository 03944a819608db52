#include <fstream>

#include "core/ui/picker/PickerFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The picker opened from an empty row: in the program's folder "app".
class PickerMoves : public PickerFixture {
  protected:
    PickerMoves() : dialog(open("")) {}
    void type(const std::string& text) { dialog.cmbPath.setText(text); }

    FrmDirSearch& dialog;
};

TEST_F(PickerMoves, MoveButtonAndEnterGoToTheTrimmedAddress) {
    type("  " + at("data") + "  ");
    dialog.cmdMoveDir.raiseClick();
    EXPECT_EQ(dialog.Dir1.path(), at("data"));
    EXPECT_EQ(dialog.cmbPath.text(), at("data"));

    type(at("data/2004/") + " ");
    EXPECT_EQ(dialog.cmbPath.raiseKeyPress('x'), 'x');
    EXPECT_EQ(dialog.Dir1.path(), at("data"));
    EXPECT_EQ(dialog.cmbPath.raiseKeyPress(13), 0);
    EXPECT_EQ(dialog.Dir1.path(), at("data/2004"));
    EXPECT_EQ(dialog.cmbPath.text(), at("data/2004"));

    boxes.script.then(MessageAnswer::Ok);
    type("../2005");
    dialog.cmdMoveDir.raiseClick();
    EXPECT_EQ(dialog.Dir1.path(), at("data/2004")) << "relative to the process, not the list";
    type("../data/2005");
    dialog.cmdMoveDir.raiseClick();
    EXPECT_EQ(dialog.Dir1.path(), at("data/2005"));
    EXPECT_THAT(texts(), ElementsAre("'../2005" + sep + " は存在しません"));

    // "~" is the home folder, here at "data".
    type(" ~" + sep + "2004");
    dialog.cmdMoveDir.raiseClick();
    EXPECT_EQ(dialog.Dir1.path(), at("data/2004"));
}

TEST_F(PickerMoves, EmptyAddressMovesToTheRoot) {
    for (const char* address : {"", "   "}) {
        dialog.Dir1.setPath(at("data"));
        type(address);
        dialog.cmdMoveDir.raiseClick();
        EXPECT_EQ(dialog.Dir1.path(), kRootFolder);
        EXPECT_EQ(dialog.cmbPath.text(), kRootFolder);
    }
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(PickerMoves, FileOrNothingIsNoFolderAndNothingMoves) {
    std::ofstream(temp.path() / "notes.txt") << "a file";
    for (const std::string& address : {at("notes.txt"), at("missing") + sep}) {
        boxes.script.then(MessageAnswer::Ok);
        type(address);
        dialog.cmdMoveDir.raiseClick();
        EXPECT_EQ(dialog.Dir1.path(), at("app"));
        EXPECT_EQ(dialog.cmbPath.text(), address);
    }
    EXPECT_THAT(texts(), ElementsAre("'" + at("notes.txt") + sep + " は存在しません",
                                     "'" + at("missing") + sep + " は存在しません"));
    EXPECT_EQ(shown()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(shown()[0].icon, MessageIcon::Stop);
}

TEST_F(PickerMoves, FailureWhileCheckingOrMovingIsAnInvalidAddress) {
    const std::function<void()> poison[] = {
        [this] { fileSystem.poisonedPrefix = at("data"); },
        [this] { lister.poisonedPrefix = at("data"); },
    };
    for (const auto& failHere : poison) {
        failHere();
        type(at("data/2004"));
        dialog.cmdMoveDir.raiseClick();
        EXPECT_EQ(dialog.Dir1.path(), at("app"));
        EXPECT_EQ(dialog.cmbPath.text(), at("data/2004"));
        fileSystem.poisonedPrefix.clear();
        lister.poisonedPrefix.clear();
    }
    const std::string message =
        "指定アドレスが無効です\r\n'" + at("data/2004") + sep + "'\r\ninjected failure";
    EXPECT_THAT(texts(), ElementsAre(message, message));
    EXPECT_EQ(shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(shown()[0].icon, MessageIcon::None);
}

#ifdef _WIN32
// Only the command prompt knows another drive's own current folder; the reason is the window's
// own words, in its language.
TEST_F(PickerMoves, AnotherDrivesRelativeAddressIsAnInvalidAddress) {
    const std::string address = std::string(at("")[0] == 'C' ? "D" : "C") + ":data\\";
    type(address);
    dialog.cmdMoveDir.raiseClick();
    EXPECT_EQ(dialog.Dir1.path(), at("app"));
    EXPECT_THAT(texts(), ElementsAre("指定アドレスが無効です\r\n'" + address + "'\r\n'" + address +
                                     "' のフォルダが分かりません"));
}
#endif

TEST_F(PickerMoves, FolderListChangesFillTheAddressAndEnterCopiesItWithTheSeparator) {
    dialog.Dir1.setPath(at("data"));
    type("typed");
    dialog.Dir1.open(dialog.Dir1.current() + 1);
    EXPECT_EQ(dialog.Dir1.path(), at("data/2004"));
    EXPECT_EQ(dialog.cmbPath.text(), at("data/2004"));

    dialog.Dir1.openParent();
    dialog.Dir1.highlight(dialog.Dir1.current() + 2);
    EXPECT_EQ(dialog.Dir1.raiseKeyPress(13), 0);
    EXPECT_EQ(dialog.Dir1.path(), at("data"));
    EXPECT_EQ(dialog.cmbPath.text(), at("data") + sep);

    dialog.Dir1.setPath(kRootFolder);
    dialog.Dir1.raiseKeyPress(13);
    EXPECT_EQ(dialog.cmbPath.text(), kRootFolder);
    EXPECT_THAT(shown(), IsEmpty());
}

#ifndef _WIN32
// Windows drops the blanks at the end of a name, so no folder can be named so there.
TEST_F(PickerMoves, FolderNameEndingWithSpacesIsCopiedAsItIs) {
    temp.make("data/draft  ");
    dialog.Dir1.setPath(at("data/draft  "));
    dialog.Dir1.raiseKeyPress(13);
    EXPECT_EQ(dialog.cmbPath.text(), at("data/draft  ") + sep);
    dialog.cmdMoveDir.raiseClick();
    EXPECT_EQ(dialog.Dir1.path(), at("data/draft  "));
    EXPECT_THAT(shown(), IsEmpty());
}
#endif

TEST_F(PickerMoves, EntryThatCannotBeOpenedIsAnInvalidAddress) {
    dialog.Dir1.setPath(at("data"));
    std::filesystem::remove(temp.path() / "data/2005");
    dialog.Dir1.open(dialog.Dir1.current() + 2);
    EXPECT_THAT(texts(), ElementsAre("指定アドレスが無効です\r\n'" + at("data/2005") + sep +
                                     "'\r\n" + listingFailure(at("data/2005"))));
    EXPECT_EQ(dialog.Dir1.path(), at("data"));
}

TEST_F(PickerMoves, DesktopButtonMovesToTheDesktop) {
    dialog.cmdDesktop.raiseClick();
    EXPECT_EQ(dialog.Dir1.path(), at("Desktop"));
    EXPECT_EQ(dialog.cmbPath.text(), at("Desktop"));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(PickerMoves, DesktopThatCannotBeShownIsReportedAndTheDialogStays) {
    std::filesystem::remove(temp.path() / "Desktop");
    dialog.cmdDesktop.raiseClick();
    EXPECT_THAT(texts(), ElementsAre("指定アドレスが無効です\r\n'" + at("Desktop") + sep + "'\r\n" +
                                     listingFailure(at("Desktop"))));
    EXPECT_EQ(dialog.Dir1.path(), at("app"));

    const FixedDesktopFolder unknown(std::nullopt);
    const PickerServices noDesktop{fileSystem, lister, drives, process, boxes, unknown, home};
    FrmDirSearch another("", noDesktop);
    another.cmdDesktop.raiseClick();
    EXPECT_EQ(another.Dir1.path(), kRootFolder);
}

class ChoosingADrive : public PickerMoves {
  protected:
    void expectDriveBoxes(std::size_t count) const {
        ASSERT_EQ(shown().size(), count);
        for (const MessageRequest& box : shown()) {
            EXPECT_EQ(box.text, missingUsb);
            EXPECT_EQ(box.buttons, MessageButtons::RetryCancel);
            EXPECT_EQ(box.icon, MessageIcon::Information);
        }
    }

    // What the system says of the drive's folder before anything makes it.
    const std::string missingUsb = listingFailure(at("usb"));
};

TEST_F(ChoosingADrive, ReadableDriveIsEntered) {
    temp.make("usb");
    dialog.Drive1.setListIndex(1);
    EXPECT_EQ(dialog.Dir1.path(), at("usb"));
    EXPECT_EQ(dialog.cmbPath.text(), at("usb"));
    dialog.Drive1.setListIndex(0);
    EXPECT_EQ(dialog.Dir1.path(), kRootFolder);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(ChoosingADrive, RetryAfterTheDriveBecameReadableMovesThere) {
    boxes.script.then(MessageAnswer::Retry).then(MessageAnswer::Retry);
    int opened = 0;
    boxes.whileShown = [this, &opened] {
        if (++opened == 2) {
            temp.make("usb");
        }
    };
    dialog.Drive1.setListIndex(1);
    expectDriveBoxes(2);
    EXPECT_EQ(dialog.Dir1.path(), at("usb"));
    EXPECT_EQ(dialog.cmbPath.text(), at("usb"));
    EXPECT_TRUE(boxes.script.scriptUsedUp());
}

TEST_F(ChoosingADrive, CancelLeavesTheFolderListAndShowsItsFolderInTheAddress) {
    boxes.script.then(MessageAnswer::Retry).then(MessageAnswer::Cancel);
    type("typed");
    dialog.Drive1.setListIndex(1);
    expectDriveBoxes(2);
    EXPECT_EQ(dialog.Dir1.path(), at("app"));
    EXPECT_EQ(dialog.cmbPath.text(), at("app"));
    EXPECT_EQ(dialog.Drive1.listIndex(), 1);
}

}  // namespace
}  // namespace tarvoline::test
