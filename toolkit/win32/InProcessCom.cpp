#include "toolkit/win32/InProcessCom.h"

#include <objbase.h>

#include "toolkit/win32/SystemLibrary.h"

namespace tarvoline {

namespace {

struct Ole32Calls {
    using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);
    using Create = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    Initialize initialize = nullptr;
    Create create = nullptr;
};

const Ole32Calls& Ole32() {
    static const Ole32Calls calls = [] {
        Ole32Calls found;
        if (const HMODULE module = SystemLibrary(L"ole32.dll")) {
            found.initialize = LibraryFunction<Ole32Calls::Initialize>(module, "CoInitializeEx");
            found.create = LibraryFunction<Ole32Calls::Create>(module, "CoCreateInstance");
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
