#pragma once

#include <optional>
#include <string>

#include "services/ComeForwardRequests.h"

namespace tarvoline {

// A socket beside the single-instance lock, in the same folder of the user's own: the copy
// that holds the lock listens on it, a later start asks through it. Only a peer of the same
// user is answered or asked.
class ComeForwardSocket final : public ComeForwardRequests {
  public:
    // How long a later start waits for the running copy's answer before it just ends.
    static constexpr int kAnswerTimeout = 1000;

    // folder is where the lock lives; empty when there is none, and then nothing is listened
    // for.
    explicit ComeForwardSocket(std::string folder) : folder_(std::move(folder)) {}
    ~ComeForwardSocket() override;
    ComeForwardSocket(const ComeForwardSocket&) = delete;
    ComeForwardSocket& operator=(const ComeForwardSocket&) = delete;

    // Listens from the first call on; only the lock's holder calls it.
    int descriptor() override;
    std::optional<std::string> take() override;

    // The later start's side: hands token to the copy listening in folder and waits at most
    // timeoutMilliseconds for its answer. True when it answered.
    static bool ask(const std::string& folder, const std::string& token,
                    int timeoutMilliseconds = kAnswerTimeout);

  private:
    std::string folder_;
    int listening_ = -1;
    bool tried_ = false;
};

}  // namespace tarvoline
