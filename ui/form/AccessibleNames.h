#pragma once

#include <map>
#include <string>

#include "ui/form/Form.h"

namespace tarvoline {

// What a screen reader announces for each control of a form, and which label names a field (a
// combo box, text box, drive list or folder list). A label names the control that follows it in
// the focus order, when that is a field of the same container: the label's access key leads
// there, as it did in the toolkit the layouts were made for. Labels in a row over as many fields
// ("ドライブ", "フォルダ" over the drive list and the folder list) come in the focus order as a
// run of labels and then the run of fields; they name those fields in order.
struct AccessibleNames {
    explicit AccessibleNames(const Form& form);

    // The caption without its access-key marks. A member of a control group that repeats a
    // caption across its rows ("参照") adds the row's number, counted from 1. A field takes its
    // label's caption; one without a label that is a group member in a captioned frame takes
    // the frame's caption and its row's number: a path row.
    std::map<const Control*, std::string> names;
    // Field → the label that names it.
    std::map<const Control*, const Control*> buddies;
};

// "&Open" → "Open", "A && B" → "A & B".
std::string WithoutAccessKeys(const std::string& caption);

}  // namespace tarvoline
