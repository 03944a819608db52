#pragma once

#include <utility>

#include "services/ProgramEnd.h"

namespace tarvoline {

// Every call a window makes into its model goes through here, so that the window can tell a
// focus move the model causes (sending the focus back, disabling the focused control) from one
// the user makes, and so that no exception crosses the system's window procedures: a fault in
// the model is shown in one message and ends the program without writing the settings.
class ModelCalls final {
  public:
    bool running() const { return depth_ > 0; }

    template <typename Call>
    void run(Call&& call) {
        const Depth depth(depth_);
        try {
            std::forward<Call>(call)();
        } catch (const EndRequested&) {
            // The program is ending: the call's remaining steps are not taken, which is all the
            // end asks for.
        } catch (...) {
            EndOnFault();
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

    // Shows the fault being handled and ends the program; returns only for a fault met while
    // that message is shown.
    static void EndOnFault();

    int depth_ = 0;
};

}  // namespace tarvoline
