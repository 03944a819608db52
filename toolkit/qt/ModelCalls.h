#pragma once

#include <utility>

namespace tarvoline {

// Every call a window makes into its model goes through here, so that the window can tell a
// focus move the model causes (sending the focus back, disabling the focused control) from one
// the user makes.
class ModelCalls final {
  public:
    bool running() const { return depth_ > 0; }

    template <typename Call>
    decltype(auto) run(Call&& call) {
        const Depth depth(depth_);
        return std::forward<Call>(call)();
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
