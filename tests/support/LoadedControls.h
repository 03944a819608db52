#pragma once

#include "ui/main/FrmMainControls.h"

namespace tarvoline::test {

// The main window's controls as they stand after the Load event: rows made, lists filled and
// their first items selected.
class LoadedControls final : public FrmMainControls {
  public:
    LoadedControls() { completeLayout(); }
};

}  // namespace tarvoline::test
