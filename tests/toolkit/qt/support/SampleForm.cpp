#include "support/SampleForm.h"

namespace tarvoline::test {

SampleForm::SampleForm()
    : Form("Sample", 4800, 3600),
      optKind0("optKind", 0, nullptr, {120, 120, 1800, 240}, "種類一 (&A)"),
      optKind1("optKind", 1, nullptr, {2040, 120, 1800, 240}, "種類二 (&B)"),
      fraInput("fraInput", nullptr, {120, 480, 4560, 2040}, "入力"),
      lblCount("lblCount", &fraInput, {120, 420, 900, 195}, "個数"),
      txtCount("txtCount", -1, &fraInput, {1080, 360, 615, 300}, {3, true, true}, "1"),
      lblPath("lblPath", &fraInput, {120, 900, 900, 195}, "場所"),
      cmbPath("cmbPath", 0, &fraInput, {1080, 840, 3000, 300}, ComboStyle::Editable),
      chkSkip("chkSkip", 0, &fraInput, {1080, 1320, 2000, 255}, "今回は作成しない"),
      cmdGo("cmdGo", -1, &fraInput, {3120, 1560, 855, 375}, "実行"),
      cmbList("cmbList", -1, nullptr, {120, 2640, 1815, 300}, ComboStyle::ListOnly),
      lblNote("lblNote", nullptr, {2040, 2700, 1200, 195}, "注"),
      txtHidden("txtHidden", -1, nullptr, {3240, 2640, 615, 300}, {}),
      lstRecent("lstRecent", -1, nullptr, {120, 3000, 1215, 240}),
      cmdCancel("cmdCancel", -1, nullptr, {3840, 3120, 855, 375}, "終了") {
    // Focus order: the pair, the count, the path row, the list, the buttons.
    Control* const inFocusOrder[] = {&optKind0,  &optKind1,  &fraInput, &lblCount, &txtCount,
                                     &lblPath,   &cmbPath,   &chkSkip,  &cmbList,  &lblNote,
                                     &txtHidden, &lstRecent, &cmdGo,    &cmdCancel};
    int position = 0;
    for (Control* control : inFocusOrder) {
        control->setTabIndex(position++);
    }
    // Declared in another order than the focus order.
    for (Control* control : {static_cast<Control*>(&cmdCancel), static_cast<Control*>(&cmdGo),
                             static_cast<Control*>(&fraInput)}) {
        add(*control);
    }
    for (Control* control : inFocusOrder) {
        if (control != &cmdCancel && control != &cmdGo && control != &fraInput) {
            add(*control);
        }
    }
    setCancelButton(cmdCancel);
    OptionButton::pair(optKind0, optKind1);
    optKind0.setValue(true);
    txtHidden.setVisible(false);
    lstRecent.setVisible(false);
    for (const char* item : {"一", "二", "三"}) {
        cmbList.addItem(item);
    }
    cmbList.setListIndex(0);

    for (Control* control : controls()) {
        logEvents(*control);
    }
    cmdGo.onClick = [this] { log.push_back("cmdGo Click"); };
    cmdCancel.onClick = [this] { log.push_back("cmdCancel Click"); };
    chkSkip.onClick = [this] { log.push_back("chkSkip Click " + std::to_string(chkSkip.value())); };
    optKind0.onClick = [this] { log.push_back("optKind0 Click"); };
    optKind1.onClick = [this] { log.push_back("optKind1 Click"); };
    cmbList.onClick = [this] { log.push_back("cmbList Click " + cmbList.text()); };
    txtCount.onChange = [this] { log.push_back("txtCount Change " + txtCount.text()); };
    // Digits and Backspace only, like a number field.
    txtCount.onKeyPress = [](int& keyAscii) {
        if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != 8) {
            keyAscii = 0;
        }
    };
    txtCount.onValidate = [this] {
        log.push_back("txtCount Validate");
        if (refuseLeavingCount) {
            setFocus(txtCount);
        }
    };
    cmbPath.onDropDown = [this] {
        log.push_back("cmbPath DropDown");
        const std::string text = cmbPath.text();
        cmbPath.clear();
        for (const std::string& entry : recent) {
            cmbPath.addItem(entry);
        }
        cmbPath.setText(text);
    };
    onUnload = [this] { log.push_back("Unload"); };
}

void SampleForm::logEvents(Control& control) {
    const std::string name = control.objectName();
    control.onGotFocus = [this, name] { log.push_back(name + " GotFocus"); };
    control.onValidate = [this, name] { log.push_back(name + " Validate"); };
}

}  // namespace tarvoline::test
