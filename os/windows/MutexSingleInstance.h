#pragma once

#include <string>

#include "services/SingleInstance.h"

namespace tarvoline {

// A named mutex in the session's own namespace ("Local\"), so each signed-in user has one
// instance. The system closes the handle when the process ends, however it ends, so a run that
// crashed or was killed leaves nothing stuck behind.
class MutexSingleInstance final : public SingleInstance {
  public:
    static constexpr const wchar_t* kDefaultName = L"Local\\Tarvoline.SingleInstance";

    explicit MutexSingleInstance(std::wstring name = kDefaultName);
    ~MutexSingleInstance() override;
    MutexSingleInstance(const MutexSingleInstance&) = delete;
    MutexSingleInstance& operator=(const MutexSingleInstance&) = delete;

    bool claim() override;

  private:
    std::wstring name_;
    void* mutex_ = nullptr;
};

}  // namespace tarvoline
