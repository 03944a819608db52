#pragma once

#include <vector>

#include "services/Drive.h"
#include "ui/form/Control.h"

namespace tarvoline {

// The drives a user can choose from and the chosen one (-1 for none). A widget shows each
// drive's display text and calls setListIndex when the user picks one. Change runs whenever
// the choice changes.
class DriveList final : public Control {
  public:
    // A first choice outside the list is a programming error.
    DriveList(std::string name, int index, const Control* container, Place place,
              std::vector<Drive> drives, int listIndex);

    const std::vector<Drive>& drives() const { return drives_; }
    int listIndex() const { return listIndex_; }
    // Nullptr when no drive is chosen.
    const Drive* chosen() const;
    // Only a drive of the list can be chosen; any other index is a programming error.
    void setListIndex(int listIndex);

    std::function<void()> onChange;

  private:
    std::vector<Drive> drives_;
    int listIndex_;
};

}  // namespace tarvoline
