#include "ui/form/ModelCalls.h"

namespace tarvoline {

namespace {

ModelCalls::FaultHandler& Handler() {
    static ModelCalls::FaultHandler handler;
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
