#include "toolkit/win32/ModelCalls.h"

#include <windows.h>

#include <exception>
#include <string>

#include "toolkit/win32/WideText.h"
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
    const std::wstring text = Wide(ModelFaultText(what));
    ::MessageBoxW(nullptr, text.c_str(), L"Tarvoline", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    ::ExitProcess(3);
}

}  // namespace tarvoline
