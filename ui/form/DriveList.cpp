#include "ui/form/DriveList.h"

#include <stdexcept>

namespace tarvoline {

DriveList::DriveList(std::string name, int index, const Control* container, Place place,
                     std::vector<Drive> drives, int listIndex)
    : Control(ControlKind::DriveList, std::move(name), index, container, place),
      drives_(std::move(drives)),
      listIndex_(listIndex) {
    if (listIndex < -1 || listIndex >= static_cast<int>(drives_.size())) {
        throw std::out_of_range("drive list index outside its list");
    }
}

const Drive* DriveList::chosen() const {
    return listIndex_ < 0 ? nullptr : &drives_[static_cast<std::size_t>(listIndex_)];
}

void DriveList::setListIndex(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(drives_.size())) {
        throw std::out_of_range("drive list index outside its list");
    }
    if (listIndex_ == listIndex) {
        return;
    }
    listIndex_ = listIndex;
    changed();
    if (onChange) {
        onChange();
    }
}

}  // namespace tarvoline
