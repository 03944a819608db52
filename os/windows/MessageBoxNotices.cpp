#include "os/windows/MessageBoxNotices.h"

#include <windows.h>

#include "os/windows/WideText.h"

namespace tarvoline {

void MessageBoxNotices::show(NoticeOutcome outcome, const std::string& summary,
                             const std::string& body) {
    if (outcome == NoticeOutcome::Done) {
        return;
    }
    const std::string text = body.empty() ? summary : summary + "\n\n" + body;
    const UINT icon = outcome == NoticeOutcome::Failed ? MB_ICONERROR : MB_ICONWARNING;
    ::MessageBoxW(nullptr, ToWide(text).c_str(), L"Tarvoline",
                  MB_OK | icon | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace tarvoline
