#pragma once

#include <string>
#include <vector>

#include "platform/form/Button.h"
#include "platform/form/CheckBox.h"
#include "platform/form/ComboBox.h"
#include "platform/form/Form.h"
#include "platform/form/Frame.h"
#include "platform/form/Label.h"
#include "platform/form/ListBox.h"
#include "platform/form/OptionButton.h"
#include "platform/form/TextBox.h"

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
