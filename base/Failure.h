#pragma once

#include <stdexcept>
#include <string>

namespace tarvoline {

// What could not be done and why. The reason is what the operating system said (in the user's
// language) or, for the program's own checks, its own words; every failure message shows it on
// a line of its own. Only the handlers that own an error path catch it.
class Failure final : public std::runtime_error {
  public:
    // A failure whose text is all there is to say.
    explicit Failure(const std::string& reason) : std::runtime_error(reason), reason_(reason) {}
    // What the system said (reason) about subject, a path or a program.
    Failure(const std::string& subject, const std::string& reason)
        : std::runtime_error(subject + ": " + reason), reason_(reason) {}

    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

}  // namespace tarvoline
