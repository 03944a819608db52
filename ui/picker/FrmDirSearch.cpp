#include "ui/picker/FrmDirSearch.h"

#include <utility>

#include "base/Failure.h"
#include "base/FolderPath.h"
#include "base/HomeFolderPath.h"
#include "base/PathSeparator.h"
#include "base/Text.h"
#include "engine/getPath.h"
#include "services/Catalogue.h"
#include "services/OwnFailure.h"
#include "ui/picker/MessageKinds.h"

namespace tarvoline {

namespace {

constexpr int kEnter = 13;

std::string Caption(std::string_view id) {
    return std::string(CatalogueText("ui/picker", id));
}

}  // namespace

FrmDirSearch::FrmDirSearch(std::string rowText, const PickerServices& services)
    : Form(Caption("frmDirSearch"), 5370, 4170),
      Label3("Label3", nullptr, {240, 240, 1095, 255}, Caption("Label3")),
      cmbPath("cmbPath", -1, nullptr, {240, 480, 3975, 300}, ComboStyle::Editable),
      cmdMoveDir("cmdMoveDir", -1, nullptr, {4440, 480, 735, 335}, Caption("cmdMoveDir")),
      Label1("Label1", nullptr, {240, 1080, 1095, 255}, Caption("Label1")),
      Label2("Label2", nullptr, {2040, 1080, 1095, 255}, Caption("Label2")),
      Drive1("Drive1", -1, nullptr, {240, 1320, 1575, 300}, services.drives.list(), -1),
      Dir1("Dir1", -1, nullptr, {1920, 1320, 3255, 1980}, services.folderLister),
      cmdDesktop("cmdDesktop", -1, nullptr, {240, 2880, 1575, 375}, Caption("cmdDesktop")),
      cmdOpen("cmdOpen", -1, nullptr, {3000, 3600, 975, 375}, Caption("cmdOpen")),
      cmdCancel("cmdCancel", -1, nullptr, {4200, 3600, 975, 375}, Caption("cmdCancel")),
      rowText_(std::move(rowText)),
      services_(services) {
    Control* const laidOut[] = {&Label3, &cmbPath, &cmdMoveDir, &Label1,  &Label2,
                                &Drive1, &Dir1,    &cmdDesktop, &cmdOpen, &cmdCancel};
    int position = 0;
    for (Control* control : laidOut) {
        control->setTabIndex(position++);
        add(*control);
    }
    setCancelButton(cmdCancel);
    cmdDesktop.setFont({"ＭＳ Ｐゴシック", 8.25, 128});

    // Both lists start where the process stands; the opening steps then move the folder list.
    // The start is listed only if the list is still there after them (listStartFolder): the
    // process's folder may be a large one the user never asked to see.
    const std::string start = services.processFolders.currentFolder().value_or(RootFolder());
    if (const int drive = DriveHolding(Drive1.drives(), start); drive >= 0) {
        Drive1.setListIndex(drive);
    }
    Dir1.startAt(start);

    cmbPath.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == kEnter) {
            keyAscii = 0;
            MoveToAddress(Trim(cmbPath.text()));
        }
    };
    cmdMoveDir.onClick = [this] { MoveToAddress(Trim(cmbPath.text())); };
    Drive1.onChange = [this] { chooseDrive(); };
    Dir1.onChange = [this] { cmbPath.setText(Dir1.path()); };
    Dir1.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == kEnter) {
            keyAscii = 0;
            CopyFolderToAddress();
        }
    };
    Dir1.onOpenFailed = [this](const std::string& folder, const Failure& failure) {
        showInvalidAddress(WithTrailingSeparator(folder), failure);
    };
    cmdDesktop.onClick = [this] { moveToDesktop(); };
    cmdOpen.onClick = [this] { handBack(); };
    cmdCancel.onClick = [this] { close(); };
    // The close box only discards the dialog: Unload has nothing to do.

    initialize();
    listStartFolder();
}

void FrmDirSearch::initialize() {
    std::string p = Trim(rowText_);
    if (!p.empty()) {
        bool exists = false;
        try {
            exists = CheckFolderExists(p);
        } catch (const Failure& failure) {
            // The row's folder could not even be checked; the dialog opens in its start folder
            // all the same, as for a folder that does not exist.
            showInvalidAddress(p, failure);
        }
        if (exists) {
            cmbPath.setText(p);
            MoveToAddress(p);
            return;
        }
    }
    // An unknown start folder leaves the address empty, which moves to the root.
    p = Trim(services_.processFolders.startFolder().value_or(std::string()));
    cmbPath.setText(p);
    MoveToAddress(p);
}

void FrmDirSearch::listStartFolder() {
    // Should the start be unreadable, the root stands in, so the list shows a folder.
    for (const std::string& folder : {Dir1.path(), RootFolder()}) {
        if (Dir1.listed()) {
            return;
        }
        try {
            Dir1.startAt(folder);
            Dir1.listStart();
        } catch (const Failure&) {
            // The next candidate, or the start's chain alone.
        }
    }
}

bool FrmDirSearch::CheckFolderExists(std::string& p) {
    // "~" is the home folder here too, in a row's text and in the address box alike.
    p = WithTrailingSeparator(
        ExpandHomeFolder(p, services_.homeFolder.locate().value_or(std::string())));
    if (services_.fileSystem.isFolder(absolute(p))) {
        return true;
    }
    services_.messageBoxes.show({PickerMessage::FolderMissing,
                                 MessageText(PickerMessage::FolderMissing, {p}),
                                 MessageButtons::OkCancel, MessageIcon::Stop});
    return false;
}

void FrmDirSearch::MoveToAddress(std::string p) {
    try {
        if (CheckFolderExists(p)) {
            Dir1.setPath(absolute(p));
        }
    } catch (const Failure& failure) {
        showInvalidAddress(p, failure);
    }
}

void FrmDirSearch::CopyFolderToAddress() {
    // The folder goes over as the list names it: a name may end with spaces on this system, so
    // trimming before the separator would name another folder.
    cmbPath.setText(WithTrailingSeparator(Dir1.path()));
}

void FrmDirSearch::chooseDrive() {
    const Drive drive = *Drive1.chosen();
    for (;;) {
        try {
            Dir1.setPath(services_.drives.enter(drive));
            break;
        } catch (const Failure& failure) {
            const MessageAnswer answer = services_.messageBoxes.show(
                {PickerMessage::DriveUnavailable, FailureReason(failure),
                 MessageButtons::RetryCancel, MessageIcon::Information});
            if (answer != MessageAnswer::Retry) {
                break;
            }
        }
    }
    // After Cancel the address box shows the folder the list stayed in; the drive list keeps
    // the drive that was chosen.
    cmbPath.setText(Dir1.path());
}

void FrmDirSearch::moveToDesktop() {
    const std::string desktop = GetDesktopPath(services_.desktopFolder);
    try {
        Dir1.setPath(absolute(desktop));
    } catch (const Failure& failure) {
        showInvalidAddress(desktop, failure);
    }
}

void FrmDirSearch::handBack() {
    chosen_ = WithTrailingSeparator(Dir1.path());
    close();
}

std::string FrmDirSearch::absolute(const std::string& path) const {
    if (IsAbsolute(path)) {
        return path;
    }
    const std::optional<std::string> current = services_.processFolders.currentFolder();
    if (current) {
        return ResolveFolder(*current, path);
    }
    // On Windows "\" names the root of the current drive; without one, the system's root stands
    // in, as it does for the folder list.
    if (!path.empty() && path.front() == kPathSeparator) {
        return ResolveFolder(RootFolder(), path);
    }
    throw Failure(Caption("reason.noCurrentFolder"));
}

void FrmDirSearch::showInvalidAddress(const std::string& p, const Failure& failure) {
    services_.messageBoxes.show(
        {PickerMessage::InvalidAddress,
         MessageText(PickerMessage::InvalidAddress, {p, FailureReason(failure)})});
}

}  // namespace tarvoline
