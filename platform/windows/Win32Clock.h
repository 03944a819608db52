#pragma once

#include "platform/Clock.h"

namespace tarvoline {

class Win32Clock final : public Clock {
  public:
    LocalDateTime now() const override;
};

}  // namespace tarvoline
