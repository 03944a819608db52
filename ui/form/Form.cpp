#include "ui/form/Form.h"

#include <algorithm>

namespace tarvoline {

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order = controls_;
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    return order;
}

void Form::setFocus(Control& control) {
    focused_ = &control;
    if (focusObserver_) {
        focusObserver_(control);
    }
}

void Form::close() {
    if (closeObserver_) {
        closeObserver_();
    }
}

}  // namespace tarvoline
