#pragma once

#include <windows.h>

namespace tarvoline {

// Makes an in-process COM object, first joining this thread to a single-threaded apartment
// (once per thread; a thread already in one keeps it). COM is loaded on the first call, not
// with the program: a window's start needs none of it, and under Wine ole32 and what it brings
// cost the start several per cent. E_NOINTERFACE where the system has no COM to load.
HRESULT CreateInProcessObject(REFCLSID type, REFIID requested, void** object);

}  // namespace tarvoline
