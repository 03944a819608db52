#include "core/ui/picker/PickerFixture.h"

namespace tarvoline::test {

PickerFixture::PickerFixture() {
    for (const char* folder : {"work", "app", "data/2004", "data/2005", "Desktop"}) {
        temp.make(folder);
    }
}

FrmDirSearch& PickerFixture::open(const std::string& rowText) {
    main.cmbPath(kRow).setText(rowText);
    main.cmdIdx = kRow;
    picker = std::make_unique<FrmDirSearch>(main, services);
    return *picker;
}

}  // namespace tarvoline::test
