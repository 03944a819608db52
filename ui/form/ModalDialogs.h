#pragma once

#include "ui/form/Form.h"

namespace tarvoline {

class ModalDialogs {
  public:
    virtual ~ModalDialogs() = default;
    // Shows dialog modally over the main window and returns once it has closed: by the model's
    // Form::close, or by its close box (which raises its Unload first).
    virtual void showModal(Form& dialog) = 0;
};

}  // namespace tarvoline
