#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/NameOptions.h"
#include "settings/HistoryTables.h"
#include "ui/form/Button.h"
#include "ui/form/CheckBox.h"
#include "ui/form/ComboBox.h"
#include "ui/form/Form.h"
#include "ui/form/Frame.h"
#include "ui/form/Label.h"
#include "ui/form/ListBox.h"
#include "ui/form/OptionButton.h"
#include "ui/form/TextBox.h"

namespace tarvoline {

// The controls of the main window as laid out, with their first state, and the window's two
// public variables. Rows 0 to 4 do not exist until createPathRows copies them from the hidden
// template row 5.
class FrmMainControls : public Form {
  public:
    static constexpr int kRowCount = kPathRowCount;
    static constexpr int kTemplateRow = kRowCount;
    static constexpr int kRowTop = 720;
    static constexpr int kRowPitch = 370;
    // Each recent list holds exactly this many entries at all times, empty texts for no path.
    static constexpr int kRecentCount = kRecentPathCount;

    FrmMainControls();

    OptionButton& OptDateTime(int i) { return optDateTime_.at(static_cast<std::size_t>(i)); }
    const OptionButton& OptDateTime(int i) const {
        return optDateTime_.at(static_cast<std::size_t>(i));
    }
    OptionButton& optDir(int i) { return optDir_.at(static_cast<std::size_t>(i)); }
    const OptionButton& optDir(int i) const { return optDir_.at(static_cast<std::size_t>(i)); }
    ListBox& lstPath(int m) { return lstPath_.at(static_cast<std::size_t>(m)); }
    const ListBox& lstPath(int m) const { return lstPath_.at(static_cast<std::size_t>(m)); }
    ListBox& lstPath(NameMode m) { return lstPath(static_cast<int>(m)); }
    const ListBox& lstPath(NameMode m) const { return lstPath(static_cast<int>(m)); }
    TextBox& txtAutoNum(int i) { return txtAutoNum_.at(static_cast<std::size_t>(i)); }
    const TextBox& txtAutoNum(int i) const { return txtAutoNum_.at(static_cast<std::size_t>(i)); }

    // Rows 0 to 5; a row that has not been created yet is a programming error.
    ComboBox& cmbPath(int i) { return *row(cmbPath_, i); }
    const ComboBox& cmbPath(int i) const { return *row(cmbPath_, i); }
    Button& cmdDirSearch(int i) { return *row(cmdDirSearch_, i); }
    const Button& cmdDirSearch(int i) const { return *row(cmdDirSearch_, i); }
    CheckBox& chkMakeDir(int i) { return *row(chkMakeDir_, i); }
    const CheckBox& chkMakeDir(int i) const { return *row(chkMakeDir_, i); }
    bool hasPathRows() const { return cmbPath_[0] != nullptr; }

    // Copies rows 0 to 4 from the template row: same container, left, size, caption and empty
    // state; visible, with their own top and focus position.
    void createPathRows();
    // Appends the four fixed lists, in their order, so that an item's index is its meaning.
    void fillFixedLists();
    // What the Load event does to the controls: the rows made, the fixed lists filled and their
    // first items selected.
    void completeLayout();

    Frame Frame1;
    Frame Frame2;
    Frame Frame3;
    Button cmdHstClear;
    Label Label3;
    ComboBox cmbDateFormat;
    ComboBox cmbTimeFormat;
    Label Label1;
    ComboBox cmbSetDate;
    TextBox txtDate;
    Label lblDate;
    CheckBox chkAutoNum;
    Label Label5;
    CheckBox chkKugiriYMD;
    CheckBox chkKugiriHMS;
    CheckBox chkKugiriDT;
    CheckBox chkKugiriAutoNum;
    Label Label2;
    ComboBox cmbKugiri;
    CheckBox chkWindowOpen;
    CheckBox chkAutoExit;
    // The user's word after the date and time, with its caption above it.
    Label lblLabel;
    ComboBox cmbLabel;
    Button cmdExec;
    Button cmdCancel;
    // One read-only line between the option frames and the bottom check boxes: the name the
    // execute button would compose now.
    Label lblPreview;

    // The base folder being handled by the Create command; kept between runs.
    std::string dirpath;
    // The row whose browse button opened the folder picker.
    std::int16_t cmdIdx = 0;

  private:
    template <typename T>
    static T* row(const std::array<std::unique_ptr<T>, kRowCount + 1>& rows, int i);

    std::array<OptionButton, 2> optDateTime_;
    std::array<OptionButton, 2> optDir_;
    std::array<ListBox, 2> lstPath_;
    std::array<TextBox, 2> txtAutoNum_;
    std::array<std::unique_ptr<ComboBox>, kRowCount + 1> cmbPath_;
    std::array<std::unique_ptr<Button>, kRowCount + 1> cmdDirSearch_;
    std::array<std::unique_ptr<CheckBox>, kRowCount + 1> chkMakeDir_;
};

template <typename T>
T* FrmMainControls::row(const std::array<std::unique_ptr<T>, kRowCount + 1>& rows, int i) {
    T* control = rows.at(static_cast<std::size_t>(i)).get();
    if (control == nullptr) {
        throw std::logic_error("path row used before the Load event created it");
    }
    return control;
}

}  // namespace tarvoline
