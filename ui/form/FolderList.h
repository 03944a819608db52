#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Failure.h"
#include "services/FolderLister.h"
#include "ui/form/Control.h"

namespace tarvoline {

// One line of a folder list: the name it shows, the folder it opens, and how deep it is indented
// (the root is 0).
struct FolderEntry {
    std::string name;
    std::string folder;
    int depth = 0;

    bool operator==(const FolderEntry&) const = default;
};

// A folder tree seen from one folder, its current folder: the folders from the root down to it,
// shown open, then its subfolders one level deeper. The current folder is an absolute path
// without a trailing separator except for the root; it is empty until it is first set.
//
// A widget shows entries() as indented lines, the chain open and the subfolders closed, with
// highlighted() as its selection. When the user moves the selection it calls highlight, for a
// double click open, and it hands every typed character code to raiseKeyPress.
class FolderList final : public Control {
  public:
    FolderList(std::string name, int index, const Control* container, Place place,
               FolderLister& lister);

    const std::string& path() const { return path_; }
    // Goes to folder, an absolute path written any way ("/work/", "/work/./a/.."), and lists its
    // subfolders. Change runs after a real change only: the folder already shown is no change and
    // is not listed again. A folder that cannot be listed throws Failure and leaves the list as it
    // was; a relative path is a programming error.
    void setPath(std::string_view folder);

    // Shows folder, an absolute path, as the list's folder without listing it and without a
    // Change: a dialog that starts somewhere and moves on at once lists only where it ends up.
    // Until listStart (or a setPath to the same folder) lists it, the entries are its chain alone.
    void startAt(std::string_view folder);
    bool listed() const { return listed_; }
    // Lists the folder that startAt showed; nothing when it is listed already. A folder that
    // cannot be listed throws Failure and stays unlisted.
    void listStart();

    const std::vector<FolderEntry>& entries() const { return entries_; }
    // Grows with every change of the entries, so that a widget tells a new list from the one it
    // shows without comparing them line by line.
    std::uint64_t entriesRevision() const { return entriesRevision_; }
    // The current folder's entry: the chain is entries 0 to current(), its subfolders follow.
    // -1 while no folder is shown.
    int current() const { return current_; }

    // The entry the user has moved to without opening it, -1 for none. Going to a folder
    // highlights its own entry. An index outside the entries is a programming error.
    int highlighted() const { return highlighted_; }
    void highlight(int entry);

    // The user opens an entry, or the current folder's parent (nothing at the root). An entry
    // that cannot be shown raises OpenFailed and the list stays where it was.
    void open(int entry);
    void openParent();

    std::function<void()> onChange;
    std::function<void(const std::string& folder, const Failure& failure)> onOpenFailed;
    // A typed character code; the handler may replace it by 0. A code it leaves is the list's
    // own key: Enter (13) opens the highlighted entry, Backspace (8) the parent. Gives the code
    // left.
    std::function<void(int& keyAscii)> onKeyPress;
    int raiseKeyPress(int keyAscii);

  private:
    // Lists folder (normal) and shows it; Change runs when it is not the folder shown before.
    void goTo(std::string folder);

    FolderLister& lister_;
    std::string path_;
    bool listed_ = false;
    std::vector<FolderEntry> entries_;
    std::uint64_t entriesRevision_ = 0;
    int current_ = -1;
    int highlighted_ = -1;
};

}  // namespace tarvoline
