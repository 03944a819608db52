#include "ui/form/FolderList.h"

#include <stdexcept>

#include "base/FolderPath.h"

namespace tarvoline {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// The entries from the root down to folder, with room for its subfolders.
std::vector<FolderEntry> ChainEntries(const std::string& folder, std::size_t subfolders) {
    const std::vector<std::string> chain = FolderChain(folder);
    std::vector<FolderEntry> entries;
    entries.reserve(chain.size() + subfolders);
    for (std::size_t depth = 0; depth < chain.size(); ++depth) {
        entries.push_back({FolderName(chain[depth]), chain[depth], static_cast<int>(depth)});
    }
    return entries;
}

}  // namespace

FolderList::FolderList(std::string name, int index, const Control* container, Place place,
                       FolderLister& lister)
    : Control(ControlKind::FolderList, std::move(name), index, container, place), lister_(lister) {}

void FolderList::setPath(std::string_view folder) {
    std::string normal = NormalFolder(folder);
    if (normal == path_ && listed_) {
        return;
    }
    goTo(std::move(normal));
}

void FolderList::startAt(std::string_view folder) {
    std::string normal = NormalFolder(folder);
    entries_ = ChainEntries(normal, 0);
    ++entriesRevision_;
    path_ = std::move(normal);
    listed_ = false;
    current_ = static_cast<int>(entries_.size()) - 1;
    highlighted_ = current_;
    changed();
}

void FolderList::listStart() {
    if (!listed_) {
        goTo(path_);
    }
}

void FolderList::goTo(std::string folder) {
    const std::vector<std::string> names = lister_.subfolders(folder);
    std::vector<FolderEntry> entries = ChainEntries(folder, names.size());
    const int current = static_cast<int>(entries.size()) - 1;
    for (const std::string& name : names) {
        entries.push_back({name, JoinFolder(folder, name), current + 1});
    }
    // Listing the folder already shown completes it; only another folder is a change.
    const bool moved = folder != path_;
    path_ = std::move(folder);
    listed_ = true;
    entries_ = std::move(entries);
    ++entriesRevision_;
    current_ = current;
    highlighted_ = current_;
    changed();
    if (moved && onChange) {
        onChange();
    }
}

void FolderList::highlight(int entry) {
    if (entry < -1 || entry >= static_cast<int>(entries_.size())) {
        throw std::out_of_range("folder list entry outside its list");
    }
    if (highlighted_ == entry) {
        return;
    }
    highlighted_ = entry;
    changed();
}

void FolderList::open(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) {
        throw std::out_of_range("folder list entry outside its list");
    }
    // Going there replaces the entries, so the folder is taken first.
    const std::string folder = entries_[static_cast<std::size_t>(entry)].folder;
    try {
        setPath(folder);
    } catch (const Failure& failure) {
        if (onOpenFailed) {
            onOpenFailed(folder, failure);
        }
    }
}

void FolderList::openParent() {
    if (current_ > 0) {
        open(current_ - 1);
    }
}

int FolderList::raiseKeyPress(int keyAscii) {
    if (onKeyPress) {
        onKeyPress(keyAscii);
    }
    if (keyAscii == kEnter && highlighted_ >= 0) {
        open(highlighted_);
    } else if (keyAscii == kBackspace) {
        openParent();
    }
    return keyAscii;
}

}  // namespace tarvoline
