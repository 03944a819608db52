#include "ui/form/FolderList.h"

#include <stdexcept>

#include "base/FolderPath.h"

namespace tarvoline {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

}  // namespace

FolderList::FolderList(std::string name, int index, const Control* container, Place place,
                       FolderLister& lister)
    : Control(ControlKind::FolderList, std::move(name), index, container, place), lister_(lister) {}

void FolderList::setPath(std::string_view folder) {
    std::string normal = NormalFolder(folder);
    if (normal == path_) {
        return;
    }
    const std::vector<std::string> names = lister_.subfolders(normal);
    const std::vector<std::string> chain = FolderChain(normal);
    std::vector<FolderEntry> entries;
    for (std::size_t depth = 0; depth < chain.size(); ++depth) {
        entries.push_back({FolderName(chain[depth]), chain[depth], static_cast<int>(depth)});
    }
    for (const std::string& name : names) {
        entries.push_back({name, JoinFolder(normal, name), static_cast<int>(chain.size())});
    }
    path_ = std::move(normal);
    entries_ = std::move(entries);
    current_ = static_cast<int>(chain.size()) - 1;
    highlighted_ = current_;
    changed();
    if (onChange) {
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
