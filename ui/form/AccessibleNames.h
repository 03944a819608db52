#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/form/Form.h"

namespace tarvoline {

// What a screen reader announces for each control of a form, and which label names a field (a
// combo box, text box, drive list or folder list). A label names the control that follows it in
// the focus order, when that is a field of the same container: the label's access key leads
// there, as it did in the toolkit the layouts were made for. Labels in a row over as many fields
// ("ドライブ", "フォルダ" over the drive list and the folder list) come in the focus order as a
// run of labels and then the run of fields; they name those fields in order. A label right after
// a field that names no field itself describes that field: the unit after a number ("日前").
// Which label names or describes which field is fixed by the layout; the texts are read from the
// controls' current captions at each call.
// Whether the control shows a caption of its own (a frame, label, button, check box or option
// button), which a screen reader reads as its name.
bool HasCaption(const Control& control);

class AccessibleNames final {
  public:
    explicit AccessibleNames(const Form& form);

    // The caption without its access-key marks. A member of a control group that repeats a
    // caption across its rows ("参照") adds the row's number, counted from 1. A field takes its
    // label's caption; one without a label that is a group member in a captioned frame takes
    // the frame's caption and its row's number: a path row.
    std::string nameOf(const Control& control) const;
    // The caption of the label that describes the field, empty for any other control.
    std::string descriptionOf(const Control& control) const;
    // The controls whose name or description shows the caption of control: itself, and the
    // fields that it names or describes or, for a frame, the rows that take its caption.
    std::vector<const Control*> showingCaptionOf(const Control& control) const;

    // Field → the label that names it.
    std::map<const Control*, const Control*> buddies;

  private:
    const Form& form_;
    // Field → the label after it that describes it.
    std::map<const Control*, const Control*> describedBy_;
};

// "&Open" → "Open", "A && B" → "A & B".
std::string WithoutAccessKeys(const std::string& caption);

}  // namespace tarvoline
