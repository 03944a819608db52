#pragma once

#include <optional>
#include <string>

#include "base/Failure.h"

#include "ui/form/Button.h"
#include "ui/form/ComboBox.h"
#include "ui/form/DriveList.h"
#include "ui/form/FolderList.h"
#include "ui/form/Form.h"
#include "ui/form/Label.h"
#include "ui/picker/PickerServices.h"

namespace tarvoline {

// The folder picker: the user walks the folders with the drive list, the folder list, the
// address box and the desktop button, and Open hands the folder list's folder back to whoever
// opened it. It is made afresh for every opening, and making it runs the opening steps, which
// may already show a message.
class FrmDirSearch final : public Form {
  public:
    // rowText is the path row's text, the folder the picker opens on when it names one.
    FrmDirSearch(std::string rowText, const PickerServices& services);

    // Moves the folder list to p when p names a folder; a failure is reported and changes
    // nothing.
    void MoveToAddress(std::string p);
    // Makes p end with the separator; true when it then names a folder, otherwise shows that it
    // does not exist. Trouble while checking throws Failure.
    [[nodiscard]] bool CheckFolderExists(std::string& p);
    // Puts the folder list's folder, ending with the separator, into the address box.
    void CopyFolderToAddress();
    // The folder handed back by Open, ending with the separator; none after Cancel or the
    // close box.
    const std::optional<std::string>& chosen() const { return chosen_; }

    Label Label3;
    ComboBox cmbPath;
    Button cmdMoveDir;
    Label Label1;
    Label Label2;
    DriveList Drive1;
    FolderList Dir1;
    Button cmdDesktop;
    Button cmdOpen;
    Button cmdCancel;

  private:
    void initialize();
    void listStartFolder();
    void chooseDrive();
    void moveToDesktop();
    void handBack();
    // A relative path is taken relative to the process's current folder.
    std::string absolute(const std::string& path) const;
    void showInvalidAddress(const std::string& p, const Failure& failure);

    std::string rowText_;
    PickerServices services_;
    std::optional<std::string> chosen_;
};

}  // namespace tarvoline
