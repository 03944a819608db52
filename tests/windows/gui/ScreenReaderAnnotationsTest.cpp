#include <gmock/gmock.h>
#include <initguid.h>
#include <oleacc.h>

#include <map>
#include <string>
#include <vector>

#include "toolkit/win32/WideText.h"
#include "ui/form/AccessibleNames.h"
#include "windows/gui/WindowFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::IsSupersetOf;
using ::testing::Pair;
using ::testing::UnorderedElementsAreArray;

// Windows' annotation service as the window reaches it through COM, recording the names it is
// given: Wine's own service takes none. Registered for this thread's apartment only, it is
// what CoCreateInstance finds first.
class RecordingAnnotations final : public IAccPropServices, public IClassFactory {
  public:
    RecordingAnnotations() {
        ::CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(this),
                                CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
    }
    ~RecordingAnnotations() { ::CoRevokeClassObject(cookie_); }
    RecordingAnnotations(const RecordingAnnotations&) = delete;
    RecordingAnnotations& operator=(const RecordingAnnotations&) = delete;

    std::map<HWND, std::string> names;
    std::vector<HWND> cleared;

    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IAccPropServices) {
            *object = static_cast<IAccPropServices*>(this);
        } else if (iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    // Lives as long as the test: the counts have nothing to free.
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }

    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        return outer != nullptr ? CLASS_E_NOAGGREGATION : QueryInterface(iid, object);
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    HRESULT WINAPI SetHwndPropStr(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                                  LPCWSTR text) override {
        if (object != static_cast<DWORD>(OBJID_CLIENT) || child != CHILDID_SELF ||
            property != PROPID_ACC_NAME) {
            return E_INVALIDARG;
        }
        names[window] = Narrow(text);
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND window, DWORD, DWORD, const MSAAPROPID* properties,
                                  int count) override {
        if (count == 1 && properties[0] == PROPID_ACC_NAME) {
            cleared.push_back(window);
        }
        return S_OK;
    }

    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return E_NOTIMPL;
    }

  private:
    DWORD cookie_ = 0;
};

class ScreenReaderAnnotations : public WindowFixture {
  protected:
    // The window takes its names back from the service while it still stands.
    ~ScreenReaderAnnotations() override { window.reset(); }
    RecordingAnnotations annotations;
};

// The names Windows cannot find by itself, a path row's (its frame and row) and those of the
// captions repeated across the rows, are given as annotations, and taken back with the window.
// A control Windows names by its caption or by the label above it gets none.
TEST_F(ScreenReaderAnnotations, NameEveryRowAndTakeTheNamesBackWithTheWindow) {
    start();
    std::vector<::testing::Matcher<std::pair<const HWND, std::string>>> rows;
    for (int row = 0; row < FrmMain::kRowCount; ++row) {
        const std::string number = std::to_string(row + 1);
        rows.push_back(Pair(hwnd(form->cmbPath(row)), "作成場所を指定 " + number));
        rows.push_back(Pair(hwnd(form->cmdDirSearch(row)), "参照 " + number));
        rows.push_back(Pair(hwnd(form->chkMakeDir(row)), "今回は作成しない " + number));
    }
    EXPECT_THAT(annotations.names, IsSupersetOf(rows));
    const AccessibleNames naming(*form);
    for (const Control* control : form->controls()) {
        if (naming.buddies.count(control) != 0 ||
            (HasCaption(*control) &&
             naming.nameOf(*control) == WithoutAccessKeys(control->caption()))) {
            EXPECT_EQ(annotations.names.count(hwnd(*control)), 0u) << control->objectName();
        }
    }

    std::vector<HWND> annotated;
    for (const auto& [window, name] : annotations.names) {
        annotated.push_back(window);
    }
    window.reset();
    EXPECT_THAT(annotations.cleared, UnorderedElementsAreArray(annotated));
}

}  // namespace
}  // namespace tarvoline::test
