#include "ui/form/ModelCalls.h"

namespace tarvoline {

namespace {

ModelCalls::FaultHandler& Handler() {
    // The window's main sets it for the windows it shows, all in the window part's copy.
    static ModelCalls::FaultHandler handler;  // one per copy: set and read by the window

    return handler;
}

}  // namespace

void ModelCalls::setFaultHandler(FaultHandler handler) {
    Handler() = std::move(handler);
}

void ModelCalls::faulted(const std::string& what) {
    if (!Handler()) {
        throw;
    }
    Handler()(what);
}

}  // namespace tarvoline
