#pragma once

#include "ui/main/FrmMainControls.h"

namespace tarvoline::bench {

// The main window's controls as the Load event leaves them: rows made, the four fixed lists
// filled and their first items selected.
inline void LoadLayout(FrmMainControls& form) {
    form.createPathRows();
    form.fillFixedLists();
    for (ComboBox* list :
         {&form.cmbDateFormat, &form.cmbTimeFormat, &form.cmbSetDate, &form.cmbKugiri}) {
        list->setListIndex(0);
    }
}

}  // namespace tarvoline::bench
