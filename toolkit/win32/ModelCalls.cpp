#include "toolkit/win32/ModelCalls.h"

#include <windows.h>

#include <exception>
#include <string>

#include "toolkit/win32/Win32MessageBoxes.h"
#include "ui/form/ModelFault.h"

namespace tarvoline {

void ModelCalls::EndOnFault() {
    std::string what = "unknown fault";
    try {
        throw;
    } catch (const std::exception& fault) {
        what = fault.what();
    } catch (...) {
    }
    // One for the whole program: a timer's fault while the first message is shown adds nothing.
    static Win32MessageBoxes boxes;
    static ModelFault fault(boxes, [] { ::ExitProcess(3); });
    fault.report(what);
}

}  // namespace tarvoline
