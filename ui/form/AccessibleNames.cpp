#include "ui/form/AccessibleNames.h"

#include <algorithm>
#include <vector>

namespace tarvoline {

namespace {

bool IsField(const Control& control) {
    switch (control.kind()) {
        case ControlKind::ComboBox:
        case ControlKind::TextBox:
        case ControlKind::DriveList:
        case ControlKind::FolderList:
            return true;
        default:
            return false;
    }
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
    const auto labelAt = [&](std::size_t at) {
        return at < focusOrder.size() && focusOrder[at]->kind() == ControlKind::Label;
    };
    const auto fieldAt = [&](std::size_t at, const Control& label) {
        return at < focusOrder.size() && IsField(*focusOrder[at]) &&
               focusOrder[at]->container() == label.container();
    };
    for (std::size_t first = 0; first < focusOrder.size();) {
        if (!labelAt(first)) {
            ++first;
            continue;
        }
        std::size_t fields = first;
        while (labelAt(fields)) {
            ++fields;
        }
        const std::size_t labels = fields - first;
        std::size_t paired = 0;
        while (paired < labels && fieldAt(fields + paired, *focusOrder[first + paired])) {
            ++paired;
        }
        if (paired == labels) {
            for (std::size_t k = 0; k < labels; ++k) {
                buddies[focusOrder[fields + k]] = focusOrder[first + k];
            }
        } else if (fieldAt(fields, *focusOrder[fields - 1])) {
            buddies[focusOrder[fields]] = focusOrder[fields - 1];
        }
        first = fields;
    }
    for (const Control* control : form.controls()) {
        std::string name;
        if (HasCaption(*control)) {
            name = WithoutAccessKeys(control->caption());
            if (CaptionRepeatsInGroup(form, *control)) {
                name += RowNumber(*control);
            }
        } else if (IsField(*control)) {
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
