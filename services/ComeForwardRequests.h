#pragma once

#include <optional>
#include <string>

namespace tarvoline {

// Later starts of the program asking the running copy to bring its window to the front.
class ComeForwardRequests {
  public:
    virtual ~ComeForwardRequests() = default;
    // Readable while a request waits; -1 when no request can come.
    virtual int descriptor() = 0;
    // Answers the waiting request and gives the activation token the later start brought
    // (empty when it had none); nothing when what waited was no request to follow.
    virtual std::optional<std::string> take() = 0;
};

}  // namespace tarvoline
