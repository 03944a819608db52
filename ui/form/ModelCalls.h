#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "services/ProgramEnd.h"

namespace tarvoline {

// The barrier every call from a toolkit into a model passes: it counts the calls under way, so
// that a focus move the model causes (sending the focus back, disabling the focused control) is
// not taken for the user's, and lets no exception leave the model into a toolkit's event loop or
// a system's window procedure. The program's end passes as the normal end.
class ModelCalls final {
  public:
    using FaultHandler = std::function<void(const std::string& what)>;

    // Where a fault that leaves the model goes, for every window of the program: the program
    // sets it once at start (a ModelFault). Without a handler the fault travels on.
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
