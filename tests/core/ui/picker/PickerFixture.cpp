#include "core/ui/picker/PickerFixture.h"

namespace tarvoline::test {

PickerFixture::PickerFixture() {
    for (const char* folder : {"work", "app", "data/2004", "data/2005", "Desktop"}) {
        temp.make(folder);
    }
}

std::string PickerFixture::at(const std::string& relative) const {
    std::filesystem::path path = temp.path() / std::u8string(relative.begin(), relative.end());
    path.make_preferred();
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string PickerFixture::listingFailure(const std::string& folder) {
    try {
        realLister.subfolders(folder);
    } catch (const Failure& failure) {
        return failure.reason();
    }
    return "listed";
}

FrmDirSearch& PickerFixture::open(const std::string& rowText) {
    picker = std::make_unique<FrmDirSearch>(rowText, services);
    return *picker;
}

}  // namespace tarvoline::test
