#pragma once

#include <type_traits>
#include <utility>

#include "services/ProgramEnd.h"

namespace tarvoline {

// Every call a window makes into its model goes through here, so that the window can tell a
// focus move the model causes (sending the focus back, disabling the focused control) from one
// the user makes.
class ModelCalls final {
  public:
    bool running() const { return depth_ > 0; }

    template <typename Call>
    std::invoke_result_t<Call> run(Call&& call) {
        const Depth depth(depth_);
        try {
            return std::forward<Call>(call)();
        } catch (const EndRequested&) {
            // The end closed a box this call waited for and has already saved; nothing of the
            // call goes on, and the event loop it returns to is ending.
            return std::invoke_result_t<Call>();
        }
    }

  private:
    struct Depth {
        explicit Depth(int& depth) : depth_(depth) { ++depth_; }
        ~Depth() { --depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        int& depth_;
    };

    int depth_ = 0;
};

}  // namespace tarvoline
