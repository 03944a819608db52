#pragma once

#include "services/Clock.h"

namespace tarvoline {

class Win32Clock final : public Clock {
  public:
    LocalDateTime now() const override;
};

}  // namespace tarvoline
