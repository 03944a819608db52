#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "toolkit/win32/BoundControl.h"
#include "ui/form/DriveList.h"
#include "ui/form/FolderList.h"

namespace tarvoline {

// The drives as a drop-down list; a drive is chosen when the user settles on it.
class DriveListControl final : public BoundControl {
  public:
    DriveListControl(DriveList& driveList, ControlHost& host);
    void command(WORD code) override;

  private:
    void showState() override;
    DriveList& driveList_;
    std::vector<Drive> shown_;
};

// The folder list as an owner-drawn list box: each line indented by its depth, with an open
// folder for the chain from the root and a closed one for the subfolders. Double click and the
// Right arrow open the highlighted line, the Left arrow the parent; the typed characters go to
// the model first, and what it leaves finds a line by its name.
class FolderListControl final : public BoundControl {
  public:
    FolderListControl(FolderList& folderList, ControlHost& host);
    ~FolderListControl() override;
    void command(WORD code) override;
    bool drawItem(const DRAWITEMSTRUCT& item) override;
    void enterPressed() override;

  private:
    void showState() override;
    bool keyPress(wchar_t& character) override;
    static LRESULT CALLBACK ArrowKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self);

    FolderList& folderList_;
    std::vector<FolderEntry> shown_;
    // The list's revision that shown_ holds: comparing 100,000 entries on every sync cost each
    // key press milliseconds.
    std::uint64_t shownRevision_ = std::numeric_limits<std::uint64_t>::max();
    HICON open_ = nullptr;
    HICON closed_ = nullptr;
};

}  // namespace tarvoline
