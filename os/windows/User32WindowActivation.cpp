#include "os/windows/User32WindowActivation.h"

#include "os/windows/BringWindowToFront.h"

namespace tarvoline {

void User32WindowActivation::bringToFront(std::uintptr_t nativeWindow) {
    BringWindowToFront(reinterpret_cast<HWND>(nativeWindow));
}

}  // namespace tarvoline
