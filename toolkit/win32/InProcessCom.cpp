#include "toolkit/win32/InProcessCom.h"

#include <objbase.h>

namespace tarvoline {

namespace {

struct Ole32Calls {
    using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);
    using Create = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    Initialize initialize = nullptr;
    Create create = nullptr;
};

template <typename Function>
Function Named(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// From the system's own folder only, never from beside the program.
const Ole32Calls& Ole32() {
    static const Ole32Calls calls = [] {
        Ole32Calls found;
        if (const HMODULE module =
                ::LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.initialize = Named<Ole32Calls::Initialize>(module, "CoInitializeEx");
            found.create = Named<Ole32Calls::Create>(module, "CoCreateInstance");
        }
        return found;
    }();
    return calls;
}

}  // namespace

HRESULT CreateInProcessObject(REFCLSID type, REFIID requested, void** object) {
    *object = nullptr;
    const Ole32Calls& ole32 = Ole32();
    if (ole32.initialize == nullptr || ole32.create == nullptr) {
        return E_NOINTERFACE;
    }
    thread_local bool joined = false;
    if (!joined) {
        ole32.initialize(nullptr, COINIT_APARTMENTTHREADED);
        joined = true;
    }
    return ole32.create(type, nullptr, CLSCTX_INPROC_SERVER, requested, object);
}

}  // namespace tarvoline
