#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "services/ProgramEnd.h"

namespace tarvoline {

// Every call a window makes into its model goes through here, so that the window can tell a
// focus move the model causes (sending the focus back, disabling the focused control) from one
// the user makes, and so that no exception leaves the model into the toolkit's event loop.
class ModelCalls final {
  public:
    using FaultHandler = std::function<void(const std::string& what)>;

    // Where a fault that leaves the model goes, for every window of the program. Without a
    // handler it travels on.
    static void setFaultHandler(FaultHandler handler);

    bool running() const { return depth_ > 0; }

    // Runs call; after a fault or the end of the program the result is the type's zero value.
    template <typename Call>
    std::invoke_result_t<Call> run(Call&& call) {
        using Result = std::invoke_result_t<Call>;
        const Depth depth(depth_);
        try {
            return std::forward<Call>(call)();
        } catch (const EndRequested&) {
            // The program is ending: the call's remaining steps are not taken, which is all the
            // end asks for.
        } catch (const std::exception& fault) {
            faulted(fault.what());
        } catch (...) {
            faulted("unknown exception");
        }
        if constexpr (!std::is_void_v<Result>) {
            return Result{};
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

    // Hands the fault to the handler, or rethrows the exception being handled.
    static void faulted(const std::string& what);

    int depth_ = 0;
};

}  // namespace tarvoline
