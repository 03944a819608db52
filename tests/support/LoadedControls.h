#pragma once

#include "ui/main/FrmMainControls.h"

namespace tarvoline::test {

// The main window's controls as they stand after the Load event: rows made, lists filled and
// their first items selected.
class LoadedControls final : public FrmMainControls {
  public:
    LoadedControls() {
        createPathRows();
        fillFixedLists();
        cmbDateFormat.setListIndex(0);
        cmbTimeFormat.setListIndex(0);
        cmbSetDate.setListIndex(0);
        cmbKugiri.setListIndex(0);
    }
};

}  // namespace tarvoline::test
