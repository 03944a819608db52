#include "os/linux/SystemClock.h"

#include <ctime>

#include "base/Failure.h"
#include "services/OwnFailure.h"

namespace tarvoline {

LocalDateTime SystemClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) {
        throw OwnReason("engine", "reason.localTimeUnknown");
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace tarvoline
