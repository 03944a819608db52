#include "platform/qt/AccessibleNames.h"

#include <algorithm>
#include <vector>

namespace tarvoline {

namespace {

bool TakesText(const Control& control) {
    return control.kind() == ControlKind::ComboBox || control.kind() == ControlKind::TextBox;
}

bool HasCaption(const Control& control) {
    switch (control.kind()) {
        case ControlKind::Frame:
        case ControlKind::Label:
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            return true;
        default:
            return false;
    }
}

std::string RowNumber(const Control& control) {
    return " " + std::to_string(control.index() + 1);
}

bool CaptionRepeatsInGroup(const Form& form, const Control& control) {
    return control.index() >= 0 &&
           std::any_of(form.controls().begin(), form.controls().end(), [&](const Control* other) {
               return other != &control && other->name() == control.name() &&
                      other->caption() == control.caption();
           });
}

}  // namespace

std::string WithoutAccessKeys(const std::string& caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

AccessibleNames::AccessibleNames(const Form& form) {
    std::vector<const Control*> focusOrder(form.controls().begin(), form.controls().end());
    std::stable_sort(focusOrder.begin(), focusOrder.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    for (std::size_t i = 0; i + 1 < focusOrder.size(); ++i) {
        const Control& label = *focusOrder[i];
        const Control& next = *focusOrder[i + 1];
        if (label.kind() == ControlKind::Label && TakesText(next) &&
            next.container() == label.container()) {
            buddies[&next] = &label;
        }
    }
    for (const Control* control : form.controls()) {
        std::string name;
        if (HasCaption(*control)) {
            name = WithoutAccessKeys(control->caption());
            if (CaptionRepeatsInGroup(form, *control)) {
                name += RowNumber(*control);
            }
        } else if (TakesText(*control)) {
            if (const auto buddy = buddies.find(control); buddy != buddies.end()) {
                name = WithoutAccessKeys(buddy->second->caption());
            } else if (control->index() >= 0 && control->container() != nullptr &&
                       !control->container()->caption().empty()) {
                name = WithoutAccessKeys(control->container()->caption()) + RowNumber(*control);
            }
        }
        names[control] = name;
    }
}

}  // namespace tarvoline
