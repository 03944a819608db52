#pragma once

#include "services/Clock.h"

namespace tarvoline {

class SystemClock final : public Clock {
  public:
    LocalDateTime now() const override;
};

}  // namespace tarvoline
