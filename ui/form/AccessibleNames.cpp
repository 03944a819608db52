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

AccessibleNames::AccessibleNames(const Form& form) : form_(form) {
    const std::vector<Control*> focusOrder = form.tabOrder();
    const auto labelAt = [&](std::size_t at) {
        return at < focusOrder.size() && focusOrder[at]->kind() == ControlKind::Label;
    };
    const auto fieldAt = [&](std::size_t at, const Control& label) {
        return at < focusOrder.size() && IsField(*focusOrder[at]) &&
               focusOrder[at]->container() == label.container();
    };
    std::vector<const Control*> naming;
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
    for (std::size_t at = 1; at < focusOrder.size(); ++at) {
        const Control& label = *focusOrder[at];
        const Control& field = *focusOrder[at - 1];
        const bool names = std::any_of(buddies.begin(), buddies.end(),
                                       [&](const auto& buddy) { return buddy.second == &label; });
        if (label.kind() == ControlKind::Label && !names && IsField(field) &&
            field.container() == label.container() && buddies.count(&field) == 0) {
            describedBy_[&field] = &label;
        }
    }
}

std::string AccessibleNames::nameOf(const Control& control) const {
    if (HasCaption(control)) {
        std::string name = WithoutAccessKeys(control.caption());
        if (CaptionRepeatsInGroup(form_, control)) {
            name += RowNumber(control);
        }
        return name;
    }
    if (!IsField(control)) {
        return {};
    }
    if (const auto buddy = buddies.find(&control); buddy != buddies.end()) {
        return WithoutAccessKeys(buddy->second->caption());
    }
    if (control.index() >= 0 && control.container() != nullptr &&
        !control.container()->caption().empty()) {
        return WithoutAccessKeys(control.container()->caption()) + RowNumber(control);
    }
    return {};
}

std::string AccessibleNames::descriptionOf(const Control& control) const {
    const auto label = describedBy_.find(&control);
    return label == describedBy_.end() ? std::string()
                                       : WithoutAccessKeys(label->second->caption());
}

std::vector<const Control*> AccessibleNames::showingCaptionOf(const Control& control) const {
    std::vector<const Control*> showing{&control};
    for (const auto& [field, label] : buddies) {
        if (label == &control) {
            showing.push_back(field);
        }
    }
    for (const auto& [field, label] : describedBy_) {
        if (label == &control) {
            showing.push_back(field);
        }
    }
    if (control.kind() == ControlKind::Frame) {
        for (const Control* member : form_.controls()) {
            if (member->container() == &control && IsField(*member) && member->index() >= 0 &&
                buddies.count(member) == 0) {
                showing.push_back(member);
            }
        }
    }
    return showing;
}

}  // namespace tarvoline
