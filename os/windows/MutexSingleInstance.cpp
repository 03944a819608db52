#include "os/windows/MutexSingleInstance.h"

#include <windows.h>

namespace tarvoline {

MutexSingleInstance::MutexSingleInstance(std::wstring name) : name_(std::move(name)) {}

MutexSingleInstance::~MutexSingleInstance() {
    if (mutex_ != nullptr) {
        ::CloseHandle(mutex_);
    }
}

bool MutexSingleInstance::claim() {
    if (mutex_ != nullptr) {
        return true;
    }
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name_.c_str());
    const DWORD error = ::GetLastError();
    if (mutex == nullptr) {
        // Denied: the name is held by a copy running with other rights (elevated) in this
        // session. Any other failure leaves nothing to agree on, and refusing to start would lock
        // the user out for good.
        return error != ERROR_ACCESS_DENIED;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return false;
    }
    mutex_ = mutex;
    return true;
}

}  // namespace tarvoline
