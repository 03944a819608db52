#include "ui/form/Form.h"

namespace tarvoline {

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
