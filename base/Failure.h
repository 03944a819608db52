#pragma once

#include <stdexcept>
#include <string>

namespace tarvoline {

// What the operating system or a conversion said when something could not be done. Only the
// handlers that own an error path catch it.
class Failure final : public std::runtime_error {
  public:
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tarvoline
