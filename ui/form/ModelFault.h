#pragma once

#include <functional>
#include <string>

#include "services/MessageBoxes.h"

namespace tarvoline {

// A fault that no rule foresaw (a model's programming error) reached the toolkit's outermost call
// into the model. From here on the model's state is unknown, so the program shows one message
// that names the fault and ends at once, without its exit steps: settings that may be wrong are
// not written.
class ModelFault final {
  public:
    // end stops the program without returning to its windows.
    ModelFault(MessageBoxes& messageBoxes, std::function<void()> end);

    // Reports the first fault and ends; a fault met while its message is shown adds nothing.
    void report(const std::string& what);

  private:
    MessageBoxes& messageBoxes_;
    std::function<void()> end_;
    bool reported_ = false;
};

// The message of a fault, its own description on a line of its own.
std::string ModelFaultText(const std::string& what);

}  // namespace tarvoline
