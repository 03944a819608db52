#pragma once

#include <string>
#include <vector>

#include "ui/form/Button.h"
#include "ui/form/CheckBox.h"
#include "ui/form/ComboBox.h"
#include "ui/form/Form.h"
#include "ui/form/Frame.h"
#include "ui/form/Label.h"
#include "ui/form/ListBox.h"
#include "ui/form/OptionButton.h"
#include "ui/form/TextBox.h"

namespace tarvoline::test {

// A small window with one control of every kind and handlers that log what reaches them
// ("cmdGo Click", "txtCount Validate"), so that a test reads like the user's session.
// Declaration order differs from the focus order on purpose.
class SampleForm : public Form {
  public:
    SampleForm();

    OptionButton optKind0;
    OptionButton optKind1;
    Frame fraInput;
    Label lblCount;
    TextBox txtCount;
    Label lblPath;
    ComboBox cmbPath;
    CheckBox chkSkip;
    Button cmdGo;
    ComboBox cmbList;
    Label lblNote;
    TextBox txtHidden;
    ListBox lstRecent;
    Button cmdCancel;

    std::vector<std::string> log;
    // What cmbPath's DropDown puts into its list.
    std::vector<std::string> recent;
    // txtCount's Validate sends the focus back while this is set.
    bool refuseLeavingCount = false;

  private:
    void logEvents(Control& control);
};

}  // namespace tarvoline::test
