#pragma once

#include <map>
#include <string>

#include "platform/form/Form.h"

namespace tarvoline {

// What a screen reader announces for each control of a form, and which label names a combo box
// or text box. A label names the control that follows it in the focus order, when that is a
// combo box or text box of the same container: the label's access key leads there, as it did in
// the toolkit the layouts were made for.
struct AccessibleNames {
    explicit AccessibleNames(const Form& form);

    // The caption without its access-key marks. A member of a control group that repeats a
    // caption across its rows ("参照") adds the row's number, counted from 1. A combo box or
    // text box takes its label's caption; one without a label that is a group member in a
    // captioned frame takes the frame's caption and its row's number: a path row.
    std::map<const Control*, std::string> names;
    // Combo box or text box → the label that names it.
    std::map<const Control*, const Control*> buddies;
};

// "&Open" → "Open", "A && B" → "A & B".
std::string WithoutAccessKeys(const std::string& caption);

}  // namespace tarvoline
