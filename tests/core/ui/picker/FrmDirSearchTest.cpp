#include <fstream>

#include "core/ui/picker/PickerFixture.h"
#include "ui/main/OpenFolderPicker.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

TEST_F(PickerFixture, IsLaidOutAsTheDialogItIs) {
    const FrmDirSearch& dialog = open("");
    EXPECT_EQ(dialog.caption(), "フォルダの指定");
    EXPECT_EQ(dialog.clientWidth(), 5370);
    EXPECT_EQ(dialog.clientHeight(), 4170);
    struct Expected {
        const char* name;
        ControlKind kind;
        Place place;
        const char* caption;
    };
    const Expected expected[] = {
        {"Label3", ControlKind::Label, {240, 240, 1095, 255}, "アドレス"},
        {"cmbPath", ControlKind::ComboBox, {240, 480, 3975, 300}, ""},
        {"cmdMoveDir", ControlKind::Button, {4440, 480, 735, 335}, "移動"},
        {"Label1", ControlKind::Label, {240, 1080, 1095, 255}, "ドライブ"},
        {"Label2", ControlKind::Label, {2040, 1080, 1095, 255}, "フォルダ"},
        {"Drive1", ControlKind::DriveList, {240, 1320, 1575, 300}, ""},
        {"Dir1", ControlKind::FolderList, {1920, 1320, 3255, 1980}, ""},
        {"cmdDesktop", ControlKind::Button, {240, 2880, 1575, 375}, "デスクトップに移動"},
        {"cmdOpen", ControlKind::Button, {3000, 3600, 975, 375}, "開く(&O)"},
        {"cmdCancel", ControlKind::Button, {4200, 3600, 975, 375}, "キャンセル"},
    };
    ASSERT_EQ(dialog.controls().size(), std::size(expected));
    for (std::size_t at = 0; at < std::size(expected); ++at) {
        const Control& control = *dialog.controls()[at];
        const Expected& e = expected[at];
        EXPECT_EQ(control.objectName(), e.name);
        EXPECT_EQ(control.kind(), e.kind) << e.name;
        EXPECT_EQ(control.container(), nullptr) << e.name;
        EXPECT_EQ(control.tabIndex(), static_cast<int>(at)) << e.name;
        EXPECT_EQ(control.caption(), e.caption) << e.name;
        const Place& place = control.place();
        EXPECT_EQ((std::array{place.left, place.top, place.width, place.height}),
                  (std::array{e.place.left, e.place.top, e.place.width, e.place.height}))
            << e.name;
    }
    EXPECT_EQ(dialog.cancelButton(), &dialog.cmdCancel);
    EXPECT_EQ(dialog.cmdDesktop.font().family, "ＭＳ Ｐゴシック");
    EXPECT_EQ(dialog.cmdDesktop.font().points, 8.25);
    EXPECT_EQ(dialog.cmdDesktop.font().charset, 128);
    EXPECT_EQ(dialog.cmbPath.style(), ComboStyle::Editable);
    EXPECT_THAT(dialog.cmbPath.items(), IsEmpty());
    EXPECT_EQ(dialog.Drive1.drives(), drives.list());
}

TEST_F(PickerFixture, EmptyOrBlankRowOpensInTheProgramsFolderWithoutAMessage) {
    for (const char* row : {"", "   "}) {
        const FrmDirSearch& dialog = open(row);
        EXPECT_EQ(dialog.Dir1.path(), at("app")) << "'" << row << "'";
        EXPECT_EQ(dialog.cmbPath.text(), at("app"));
        EXPECT_EQ(dialog.Drive1.listIndex(), 0);
    }
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(PickerFixture, MissingRowFolderIsReportedThenTheProgramsFolderOpensWhateverTheAnswer) {
    for (const MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        boxes.script.then(answer);
        const FrmDirSearch& dialog = open(" " + at("missing") + " ");
        EXPECT_EQ(dialog.Dir1.path(), at("app"));
        EXPECT_EQ(dialog.cmbPath.text(), at("app"));
    }
    ASSERT_EQ(shown().size(), 2u);
    for (const MessageRequest& box : shown()) {
        EXPECT_EQ(box.text, "'" + at("missing") + sep + " は存在しません");
        EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
        EXPECT_EQ(box.icon, MessageIcon::Stop);
    }
}

TEST_F(PickerFixture, AnInstalledCopyOpensAnEmptyOrMissingRowAtHome) {
    const std::string userHome = temp.make("home").string();
    FixedProcessFolders installed(at("work"), at("app"), userHome);
    const PickerServices installedServices{fileSystem, lister,  drives, installed,
                                           boxes,      desktop, home};
    boxes.script.then(MessageAnswer::Ok);
    for (const std::string& row : {std::string(), at("missing")}) {
        const FrmDirSearch dialog(row, installedServices);
        EXPECT_EQ(dialog.Dir1.path(), userHome) << row;
        EXPECT_EQ(dialog.cmbPath.text(), userHome) << row;
    }
    EXPECT_THAT(texts(), ElementsAre("'" + at("missing") + sep + " は存在しません"));
}

TEST_F(PickerFixture, ExistingRowFolderOpensThere) {
    temp.make("usb/photos");
    struct Case {
        std::string row;
        std::string folder;
        std::string address;
    };
    const Case cases[] = {
        {"  " + at("data") + "  ", at("data"), at("data")},
        {"../data/2004", at("data/2004"), at("data/2004")},
        // On the current drive, though shown by the drive list, the folder list stays.
        {at("usb/photos"), at("usb/photos"), at("usb/photos")},
        // Already the folder list's folder: no change, so the checked text stays in the box.
        {at("work"), at("work"), at("work") + sep},
        {kRootFolder, kRootFolder, kRootFolder},
        // "~" is the home folder, here at "data".
        {"~" + sep + "2004", at("data/2004"), at("data/2004")},
        {"~", at("data"), at("data")},
    };
    for (const Case& c : cases) {
        const FrmDirSearch& dialog = open(c.row);
        EXPECT_EQ(dialog.Dir1.path(), c.folder) << c.row;
        EXPECT_EQ(dialog.cmbPath.text(), c.address) << c.row;
        EXPECT_EQ(dialog.Drive1.listIndex(), 0) << c.row;
    }
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(PickerFixture, RowFolderThatCannotBeCheckedIsReportedAndTheProgramsFolderOpens) {
    fileSystem.poisonedPrefix = at("data");
    const FrmDirSearch& dialog = open(at("data"));
    EXPECT_THAT(texts(), ElementsAre("指定アドレスが無効です\r\n'" + at("data") + sep +
                                     "'\r\ninjected failure"));
    EXPECT_EQ(shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(shown()[0].icon, MessageIcon::None);
    EXPECT_EQ(dialog.Dir1.path(), at("app"));
}

TEST_F(PickerFixture, UnknownOrUnreadableProcessFoldersStillOpenTheDialog) {
    FixedProcessFolders lost(std::nullopt, std::nullopt);
    const PickerServices lostServices{fileSystem, lister, drives, lost, boxes, desktop, home};
    const FrmDirSearch nowhere("", lostServices);
    EXPECT_EQ(nowhere.Dir1.path(), kRootFolder);
    EXPECT_EQ(nowhere.Drive1.listIndex(), 0);

    // Nothing under the temporary folder can be listed, the current folder included.
    lister.poisonedPrefix = at("");
    const FrmDirSearch& unreadable = open(at("data"));
    EXPECT_THAT(texts(), ElementsAre("指定アドレスが無効です\r\n'" + at("data") + sep +
                                     "'\r\ninjected failure"));
    EXPECT_EQ(unreadable.Dir1.path(), kRootFolder);
    EXPECT_EQ(unreadable.cmbPath.text(), at("data") + sep);
}

// The process's folder is where the lists start, but it is listed only when the dialog stays
// there: it may be a large folder the user never asked to see.
TEST_F(PickerFixture, ListsOnlyTheFolderItShows) {
    struct Case {
        std::string row;
        std::optional<std::string> program;
        std::string shown;
    };
    const Case cases[] = {
        {at("data"), at("app"), at("data")},
        {"", at("app"), at("app")},
        {at("work"), at("app"), at("work")},
        // The program's folder is gone: the dialog stays in the process's folder.
        {"", at("gone"), at("work")},
    };
    boxes.script.then(MessageAnswer::Ok);
    for (const Case& c : cases) {
        FixedProcessFolders folders(at("work"), c.program);
        lister.asked.clear();
        const FrmDirSearch dialog(c.row,
                                  {fileSystem, lister, drives, folders, boxes, desktop, home});
        EXPECT_EQ(dialog.Dir1.path(), c.shown) << c.row;
        EXPECT_TRUE(dialog.Dir1.listed()) << c.row;
        EXPECT_EQ(lister.asked, Strings{c.shown}) << c.row;
    }
}

class HandingBack : public PickerFixture {
  protected:
    // Opens the picker from row 3 through its browse button and runs the user's session in it.
    void browse(const std::string& rowText, const std::function<void(FrmDirSearch&)>& session) {
        main.cmbPath(3).setText(rowText);
        dialogs.session = [&session](Form& dialog) { session(static_cast<FrmDirSearch&>(dialog)); };
        OpenFolderPicker(main, 3, services, dialogs);
    }
    void fillRecent(const Strings& entries) {
        for (int slot = 0; slot < FrmMainControls::kRecentCount; ++slot) {
            main.lstPath(0).setItem(slot, entries.at(static_cast<std::size_t>(slot)));
        }
    }

    ScriptedDialogs dialogs;
    const Strings full{"a", "b", "c", "d", "e", "f", "g", "h"};
};

TEST_F(HandingBack, OpenUntouchedHandsBackTheStartFolderWithOneSeparator) {
    const std::pair<std::string, std::string> cases[] = {
        {at("data") + sep, at("data") + sep},
        {kRootFolder, kRootFolder},
#ifdef _WIN32
        {"c:/", "C:\\"},
#else
        {"//", "/"},
#endif
    };
    for (const auto& [row, handed] : cases) {
        fillRecent(full);
        browse(row, [](FrmDirSearch& dialog) { dialog.cmdOpen.raiseClick(); });
        EXPECT_EQ(main.cmdIdx, 3);
        EXPECT_TRUE(dialogs.closed);
        EXPECT_EQ(main.cmbPath(3).text(), handed) << row;
        EXPECT_THAT(main.lstPath(0).items(),
                    ElementsAre(handed, "a", "b", "c", "d", "e", "f", "g"));
    }
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(main.cmbPath(kRow).text(), "");
}

TEST_F(HandingBack, OnlyTheFolderListsFolderCountsNotTypedTextOrAHighlightedEntry) {
    browse(at("data"), [this](FrmDirSearch& dialog) {
        dialog.cmbPath.setText(at("work"));
        dialog.Dir1.highlight(dialog.Dir1.current() + 1);
        dialog.cmdOpen.raiseClick();
    });
    EXPECT_EQ(main.cmbPath(3).text(), at("data") + sep);
}

TEST_F(HandingBack, FolderAlreadyInTheRecentListLeavesItAsItWas) {
    Strings recent = full;
    recent[4] = at("data") + sep;
    fillRecent(recent);
    browse(at("data"), [](FrmDirSearch& dialog) { dialog.cmdOpen.raiseClick(); });
    EXPECT_EQ(main.lstPath(0).items(), recent);
    EXPECT_EQ(main.cmbPath(3).text(), at("data") + sep);
}

TEST_F(HandingBack, TheCurrentNameModesListTakesTheFolder) {
    main.OptDateTime(1).setValue(true);
    browse(at("data"), [](FrmDirSearch& dialog) { dialog.cmdOpen.raiseClick(); });
    EXPECT_EQ(main.lstPath(1).item(0), at("data") + sep);
    EXPECT_THAT(main.lstPath(0).items(), ::testing::Each(""));
}

TEST_F(HandingBack, CancelEscAndTheCloseBoxChangeNothing) {
    const std::pair<const char*, std::function<void(FrmDirSearch&)>> ways[] = {
        {"Cancel", [](FrmDirSearch& dialog) { dialog.cmdCancel.raiseClick(); }},
        {"Esc", [](FrmDirSearch& dialog) { dialog.cancelButton()->raiseClick(); }},
        {"close box", [](FrmDirSearch& dialog) { dialog.raiseUnload(); }},
    };
    fillRecent(full);
    for (const auto& [label, leave] : ways) {
        browse(at("data"), [this, &leave](FrmDirSearch& dialog) {
            dialog.cmbPath.setText(at("work"));
            dialog.cmdMoveDir.raiseClick();
            leave(dialog);
        });
        EXPECT_EQ(main.cmbPath(3).text(), at("data")) << label;
        EXPECT_EQ(main.lstPath(0).items(), full) << label;
        EXPECT_EQ(dialogs.closed, std::string(label) != "close box") << label;
    }
    EXPECT_EQ(dialogs.shown, 3);
}

}  // namespace
}  // namespace tarvoline::test
