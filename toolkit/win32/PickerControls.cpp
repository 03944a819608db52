#include "toolkit/win32/PickerControls.h"

#include <commctrl.h>

#include <algorithm>

#include "toolkit/win32/ComboClosedHeight.h"
#include "toolkit/win32/ShellFolderIcon.h"
#include "toolkit/win32/WideText.h"

namespace tarvoline {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

}  // namespace

DriveListControl::DriveListControl(DriveList& driveList, ControlHost& host)
    : BoundControl(driveList, host, L"COMBOBOX",
                   WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, kDroppedListPixels),
      driveList_(driveList) {
    sync();
}

void DriveListControl::command(WORD code) {
    if (code != CBN_SELENDOK || syncing_) {
        return;
    }
    const auto index = static_cast<int>(::SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
    if (index >= 0 && index < static_cast<int>(driveList_.drives().size())) {
        host_.calls().run([this, index] { driveList_.setListIndex(index); });
    }
    sync();
}

void DriveListControl::showState() {
    const RECT place = host_.pixels(driveList_);
    ShowClosedHeight(hwnd_, place.bottom - place.top);
    if (shown_ != driveList_.drives()) {
        shown_ = driveList_.drives();
        ::SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
        for (const Drive& drive : shown_) {
            ::SendMessageW(hwnd_, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(Wide(drive.display).c_str()));
        }
    }
    ::SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(driveList_.listIndex()), 0);
}

FolderListControl::FolderListControl(FolderList& folderList, ControlHost& host)
    : BoundControl(folderList, host, L"LISTBOX",
                   WS_TABSTOP | WS_GROUP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                       LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                   WS_EX_CLIENTEDGE),
      folderList_(folderList),
      open_(ShellFolderIcon(true)),
      closed_(ShellFolderIcon(false)) {
    sync();
    filterCharacters(hwnd_);
    ::SetWindowSubclass(hwnd_, ArrowKeys, 2, reinterpret_cast<DWORD_PTR>(this));
}

FolderListControl::~FolderListControl() {
    for (HICON icon : {open_, closed_}) {
        if (icon != nullptr) {
            ::DestroyIcon(icon);
        }
    }
}

void FolderListControl::command(WORD code) {
    if (syncing_) {
        return;
    }
    const auto index = static_cast<int>(::SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
    if (index < 0 || index >= static_cast<int>(folderList_.entries().size())) {
        return;
    }
    if (code == LBN_SELCHANGE) {
        host_.calls().run([this, index] { folderList_.highlight(index); });
        sync();
    } else if (code == LBN_DBLCLK) {
        host_.calls().run([this, index] { folderList_.open(index); });
        sync();
    }
}

void FolderListControl::enterPressed() {
    wchar_t enter = kEnter;
    keyPress(enter);
}

bool FolderListControl::keyPress(wchar_t& character) {
    int left = character;
    host_.calls().run([this, &left] { left = folderList_.raiseKeyPress(left); });
    sync();
    // Enter and Backspace are the list's own keys, and the model has acted on them.
    return left != 0 && left != kEnter && left != kBackspace;
}

LRESULT CALLBACK FolderListControl::ArrowKeys(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto& list = *reinterpret_cast<FolderListControl*>(self);
    if (message == WM_KEYDOWN && (wParam == VK_RIGHT || wParam == VK_LEFT) &&
        ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0) {
        if (wParam == VK_LEFT) {
            list.host_.calls().run([&list] { list.folderList_.openParent(); });
        } else if (const int entry = list.folderList_.highlighted(); entry >= 0) {
            list.host_.calls().run([&list, entry] { list.folderList_.open(entry); });
        }
        list.sync();
        return 0;
    }
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, ArrowKeys, 2);
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

bool FolderListControl::drawItem(const DRAWITEMSTRUCT& item) {
    if (item.itemID >= shown_.size()) {
        return true;
    }
    const FolderEntry& entry = shown_[item.itemID];
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    ::FillRect(item.hDC, &item.rcItem,
               ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int line = item.rcItem.bottom - item.rcItem.top;
    const int icon = ::GetSystemMetrics(SM_CXSMICON);
    int x = item.rcItem.left + 2 + entry.depth * line;
    const bool inChain = static_cast<int>(item.itemID) <= folderList_.current();
    if (HICON shownIcon = inChain ? open_ : closed_) {
        ::DrawIconEx(item.hDC, x, item.rcItem.top + (line - icon) / 2, shownIcon, icon, icon, 0,
                     nullptr, DI_NORMAL);
    }
    x += icon + 3;
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = item.rcItem;
    text.left = x;
    const std::wstring name = Wide(entry.name);
    ::DrawTextW(item.hDC, name.c_str(), static_cast<int>(name.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if ((item.itemState & ODS_FOCUS) != 0) {
        ::DrawFocusRect(item.hDC, &item.rcItem);
    }
    return true;
}

void FolderListControl::showState() {
    // A line is as high as the font's text or the folder icon, whichever is higher.
    const HDC dc = ::GetDC(hwnd_);
    const HGDIOBJ previous = ::SelectObject(dc, host_.font(folderList_.font()));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(hwnd_, dc);
    const int line = std::max<int>(metrics.tmHeight, ::GetSystemMetrics(SM_CYSMICON)) + 2;
    ::SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, line);
    if (shownRevision_ != folderList_.entriesRevision()) {
        shownRevision_ = folderList_.entriesRevision();
        shown_ = folderList_.entries();
        ::SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
        ::SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
        for (const FolderEntry& entry : shown_) {
            ::SendMessageW(hwnd_, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(Wide(entry.name).c_str()));
        }
        ::SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(hwnd_, nullptr, TRUE);
    }
    if (::SendMessageW(hwnd_, LB_GETCURSEL, 0, 0) != folderList_.highlighted()) {
        ::SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(folderList_.highlighted()), 0);
    }
}

}  // namespace tarvoline
