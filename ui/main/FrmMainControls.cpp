#include "ui/main/FrmMainControls.h"

#include <string>

#include "services/Catalogue.h"

namespace tarvoline {

namespace {

constexpr TextBox::Input kNumberField{3, true, true};
const FontSpec kFixedPitchFont{"ＭＳ ゴシック", 9, 0};

std::string Caption(std::string_view id) {
    return std::string(CatalogueText("ui/main", id));
}

// A fixed list's items, "cmbKugiri.0", "cmbKugiri.1", ...
void FillList(ComboBox& list, int count) {
    for (int item = 0; item < count; ++item) {
        list.addItem(Caption(list.name() + "." + std::to_string(item)));
    }
}

}  // namespace

FrmMainControls::FrmMainControls()
    : Form("Tarvoline", 7695, 7365),
      Frame1("Frame1", nullptr, {240, 720, 7215, 3375}, Caption("Frame1")),
      Frame2("Frame2", nullptr, {240, 4320, 4455, 1935}, Caption("Frame2")),
      Frame3("Frame3", nullptr, {4800, 4320, 2655, 1935}, Caption("Frame3")),
      cmdHstClear("cmdHstClear", -1, &Frame1, {5880, 2760, 1215, 375}, Caption("cmdHstClear")),
      Label3("Label3", &Frame2, {120, 420, 735, 195}, Caption("Label3")),
      cmbDateFormat("cmbDateFormat", -1, &Frame2, {960, 360, 1815, 300}, ComboStyle::ListOnly),
      cmbTimeFormat("cmbTimeFormat", -1, &Frame2, {2880, 360, 1215, 300}, ComboStyle::ListOnly),
      Label1("Label1", &Frame2, {120, 900, 735, 195}, Caption("Label1")),
      cmbSetDate("cmbSetDate", -1, &Frame2, {960, 840, 1815, 300}, ComboStyle::ListOnly),
      txtDate("txtDate", -1, &Frame2, {2880, 840, 615, 300}, kNumberField, "1"),
      lblDate("lblDate", &Frame2, {3720, 900, 375, 195}, Caption("lblDate.before")),
      chkAutoNum("chkAutoNum", -1, &Frame2, {120, 1463, 2775, 255}, Caption("chkAutoNum")),
      Label5("Label5", &Frame2, {3480, 1500, 255, 195}, Caption("Label5")),
      chkKugiriYMD("chkKugiriYMD", -1, &Frame3, {120, 240, 1215, 255}, Caption("chkKugiriYMD")),
      chkKugiriHMS("chkKugiriHMS", -1, &Frame3, {1320, 240, 1095, 255}, Caption("chkKugiriHMS")),
      chkKugiriDT("chkKugiriDT", -1, &Frame3, {120, 600, 1215, 255}, Caption("chkKugiriDT")),
      chkKugiriAutoNum("chkKugiriAutoNum", -1, &Frame3, {1320, 600, 1215, 255},
                       Caption("chkKugiriAutoNum")),
      Label2("Label2", &Frame3, {240, 1080, 975, 195}, Caption("Label2")),
      cmbKugiri("cmbKugiri", -1, &Frame3, {120, 1440, 1695, 300}, ComboStyle::ListOnly),
      chkWindowOpen("chkWindowOpen", -1, nullptr, {360, 6600, 3495, 255}, Caption("chkWindowOpen")),
      chkAutoExit("chkAutoExit", -1, nullptr, {360, 6960, 3495, 255}, Caption("chkAutoExit")),
      lblLabel("lblLabel", nullptr, {3960, 6630, 1335, 195}, Caption("lblLabel")),
      cmbLabel("cmbLabel", -1, nullptr, {3960, 6840, 1335, 300}, ComboStyle::Editable),
      cmdExec("cmdExec", -1, nullptr, {5400, 6840, 855, 375}, Caption("cmdExec")),
      cmdCancel("cmdCancel", -1, nullptr, {6600, 6840, 855, 375}, Caption("cmdCancel")),
      lblPreview("lblPreview", nullptr, {240, 6330, 7215, 210}, ""),
      optDateTime_{
          OptionButton("OptDateTime", 0, nullptr, {360, 240, 1890, 180}, Caption("OptDateTime.0")),
          OptionButton("OptDateTime", 1, nullptr, {2880, 240, 2130, 180},
                       Caption("OptDateTime.1"))},
      optDir_{OptionButton("optDir", 0, &Frame1, {120, 360, 2295, 180}, Caption("optDir.0")),
              OptionButton("optDir", 1, &Frame1, {120, 2880, 2295, 180}, Caption("optDir.1"))},
      lstPath_{ListBox("lstPath", 0, &Frame1, {2880, 2880, 1215, 240}),
               ListBox("lstPath", 1, &Frame1, {4320, 2880, 1215, 240})},
      txtAutoNum_{TextBox("txtAutoNum", 0, &Frame2, {2880, 1440, 495, 300}, kNumberField, "1"),
                  TextBox("txtAutoNum", 1, &Frame2, {3720, 1440, 495, 300}, kNumberField)} {
    cmbPath_[kTemplateRow] = std::make_unique<ComboBox>(
        "cmbPath", kTemplateRow, &Frame1, Place{480, kRowTop, 3975, 300}, ComboStyle::Editable);
    cmdDirSearch_[kTemplateRow] =
        std::make_unique<Button>("cmdDirSearch", kTemplateRow, &Frame1,
                                 Place{4560, kRowTop, 615, 310}, Caption("cmdDirSearch"));
    chkMakeDir_[kTemplateRow] =
        std::make_unique<CheckBox>("chkMakeDir", kTemplateRow, &Frame1,
                                   Place{5400, kRowTop, 1695, 310}, Caption("chkMakeDir"));

    // Declaration order is the focus order before the Load event moves the rows in.
    Control* const laidOut[] = {&OptDateTime(0),
                                &OptDateTime(1),
                                &Frame1,
                                &optDir(0),
                                &optDir(1),
                                cmbPath_[kTemplateRow].get(),
                                cmdDirSearch_[kTemplateRow].get(),
                                chkMakeDir_[kTemplateRow].get(),
                                &lstPath(0),
                                &lstPath(1),
                                &Frame2,
                                &Label3,
                                &cmbDateFormat,
                                &cmbTimeFormat,
                                &Label1,
                                &cmbSetDate,
                                &txtDate,
                                &lblDate,
                                &chkAutoNum,
                                &txtAutoNum(0),
                                &Label5,
                                &txtAutoNum(1),
                                &Frame3,
                                &chkKugiriYMD,
                                &chkKugiriHMS,
                                &chkKugiriDT,
                                &chkKugiriAutoNum,
                                &Label2,
                                &cmbKugiri,
                                &chkWindowOpen,
                                &chkAutoExit,
                                &lblLabel,
                                &cmbLabel,
                                &cmdExec,
                                &cmdCancel,
                                &cmdHstClear,
                                &lblPreview};
    int position = 0;
    for (Control* control : laidOut) {
        control->setTabIndex(position++);
        add(*control);
    }
    setCancelButton(cmdCancel);

    cmbDateFormat.setFont(kFixedPitchFont);
    cmbTimeFormat.setFont(kFixedPitchFont);
    OptDateTime(0).setValue(true);
    optDir(0).setValue(true);
    OptionButton::pair(OptDateTime(0), OptDateTime(1));
    OptionButton::pair(optDir(0), optDir(1));
    cmbPath(kTemplateRow).setVisible(false);
    cmdDirSearch(kTemplateRow).setVisible(false);
    chkMakeDir(kTemplateRow).setVisible(false);
    for (ListBox& recent : lstPath_) {
        recent.setVisible(false);
        for (int slot = 0; slot < kRecentCount; ++slot) {
            recent.addItem({}, slot);
        }
    }
    cmbTimeFormat.setEnabled(false);
    txtDate.setEnabled(false);
    lblDate.setEnabled(false);
    txtAutoNum(0).setEnabled(false);
    txtAutoNum(1).setEnabled(false);
    chkKugiriHMS.setEnabled(false);
    chkKugiriDT.setEnabled(false);
    chkKugiriAutoNum.setEnabled(false);
    cmbKugiri.setEnabled(false);
    chkWindowOpen.setValue(1);
    chkAutoExit.setValue(1);
}

void FrmMainControls::createPathRows() {
    constexpr int kFirstRowPosition = 5;
    constexpr int kPositionsTaken = 3 * kRowCount;
    for (Control* control : controls()) {
        if (control->tabIndex() >= kFirstRowPosition) {
            control->setTabIndex(control->tabIndex() + kPositionsTaken);
        }
    }
    const ComboBox& pathTemplate = cmbPath(kTemplateRow);
    const Button& browseTemplate = cmdDirSearch(kTemplateRow);
    const CheckBox& skipTemplate = chkMakeDir(kTemplateRow);
    std::int16_t top = static_cast<std::int16_t>(pathTemplate.place().top);
    for (int i = 0; i < kRowCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Place pathPlace = pathTemplate.place();
        Place browsePlace = browseTemplate.place();
        Place skipPlace = skipTemplate.place();
        pathPlace.top = browsePlace.top = skipPlace.top = top;
        cmbPath_[at] = std::make_unique<ComboBox>("cmbPath", i, pathTemplate.container(), pathPlace,
                                                  pathTemplate.style());
        cmdDirSearch_[at] = std::make_unique<Button>("cmdDirSearch", i, browseTemplate.container(),
                                                     browsePlace, browseTemplate.caption());
        chkMakeDir_[at] = std::make_unique<CheckBox>("chkMakeDir", i, skipTemplate.container(),
                                                     skipPlace, skipTemplate.caption());
        cmbPath_[at]->setTabIndex(kFirstRowPosition + 3 * i);
        cmdDirSearch_[at]->setTabIndex(kFirstRowPosition + 3 * i + 1);
        chkMakeDir_[at]->setTabIndex(kFirstRowPosition + 3 * i + 2);
        add(*cmbPath_[at]);
        add(*cmdDirSearch_[at]);
        add(*chkMakeDir_[at]);
        top = static_cast<std::int16_t>(top + kRowPitch);
    }
}

void FrmMainControls::fillFixedLists() {
    FillList(cmbDateFormat, 5);
    FillList(cmbTimeFormat, 2);
    FillList(cmbKugiri, 2);
    FillList(cmbSetDate, 5);
}

void FrmMainControls::completeLayout() {
    createPathRows();
    fillFixedLists();
    for (ComboBox* list : {&cmbDateFormat, &cmbTimeFormat, &cmbSetDate, &cmbKugiri}) {
        list->setListIndex(0);
    }
}

}  // namespace tarvoline
