#pragma once

#include "ui/form/ModalDialogs.h"

namespace tarvoline {

// A dialog as a form window over the topmost one, which stays disabled until the dialog closes.
class Win32ModalDialogs final : public ModalDialogs {
  public:
    void showModal(Form& dialog) override;
};

}  // namespace tarvoline
