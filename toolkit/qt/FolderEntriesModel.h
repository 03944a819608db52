#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <cstdint>
#include <vector>

#include "ui/form/FolderList.h"

namespace tarvoline {

// A folder list's entries as a tree for a view, read straight from the model's entries: each
// line hangs under the nearest line above it that is one step less deep, so the view indents
// exactly by the entries' depths. The chain down to the current folder has open-folder icons,
// the subfolders closed ones. Nothing is made per line beyond its place in the tree; a line's
// text is made when the view asks for it, so a folder of any size shows at once.
class FolderEntriesModel final : public QAbstractItemModel {
  public:
    explicit FolderEntriesModel(const FolderList& folderList, QObject* parent);

    // Takes the folder list's entries as they are now, when they changed since the last time.
    void reload();
    QModelIndex indexOfEntry(int entry) const;
    // -1 for an index of no entry.
    static int entryOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    void rebuild();
    // The lines directly under an entry, or under the top for -1.
    const std::vector<int>& childrenOf(int entry) const;

    const FolderList& folderList_;
    QIcon open_;
    QIcon closed_;
    // The entries' revision the tree was made for: a line of another shows nothing until the
    // next reload, even where a message box paints the view in between.
    std::uint64_t revision_ = 0;
    std::vector<int> parents_;
    std::vector<int> rows_;
    std::vector<int> top_;
    std::vector<std::vector<int>> children_;
};

}  // namespace tarvoline
