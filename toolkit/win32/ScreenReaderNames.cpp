#include "toolkit/win32/ScreenReaderNames.h"

#include <initguid.h>

#include <oleacc.h>

#include <string>
#include <utility>

#include "toolkit/win32/InProcessCom.h"
#include "toolkit/win32/WideText.h"
#include "ui/form/AccessibleNames.h"

namespace tarvoline {

ScreenReaderNames::ScreenReaderNames(const Form& form, std::function<HWND(const Control&)> windowOf)
    : form_(form), windowOf_(std::move(windowOf)) {
    const AccessibleNames naming(form_);
    for (const auto& [field, label] : naming.buddies) {
        const HWND fieldWindow = windowOf_(*field);
        const HWND labelWindow = windowOf_(*label);
        const HWND above = ::GetWindow(fieldWindow, GW_HWNDPREV);
        if (fieldWindow != nullptr && labelWindow != nullptr && above != labelWindow) {
            ::SetWindowPos(labelWindow, above == nullptr ? HWND_TOP : above, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void ScreenReaderNames::annotate() {
    if (annotateCalled_) {
        return;
    }
    annotateCalled_ = true;
    // Without COM or without the service, Windows' own names stay.
    if (FAILED(CreateInProcessObject(CLSID_AccPropServices, IID_IAccPropServices,
                                     reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    const AccessibleNames naming(form_);
    for (const Control* control : form_.controls()) {
        const std::string name = naming.nameOf(*control);
        const HWND window = windowOf_(*control);
        const bool windowsFindsIt =
            naming.buddies.count(control) != 0 ||
            (HasCaption(*control) && name == WithoutAccessKeys(control->caption()));
        if (window == nullptr || name.empty() || windowsFindsIt) {
            continue;
        }
        if (SUCCEEDED(services_->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                                Wide(name).c_str()))) {
            annotated_.push_back(window);
        }
    }
}

ScreenReaderNames::~ScreenReaderNames() {
    if (services_ == nullptr) {
        return;
    }
    const MSAAPROPID name = PROPID_ACC_NAME;
    for (HWND window : annotated_) {
        services_->ClearHwndProps(window, OBJID_CLIENT, CHILDID_SELF, &name, 1);
    }
    services_->Release();
}

}  // namespace tarvoline
