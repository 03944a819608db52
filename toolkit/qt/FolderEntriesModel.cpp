#include "toolkit/qt/FolderEntriesModel.h"

#include <QApplication>
#include <QStyle>

#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

FolderEntriesModel::FolderEntriesModel(const FolderList& folderList, QObject* parent)
    : QAbstractItemModel(parent),
      folderList_(folderList),
      open_(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon)),
      closed_(QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon)) {
    rebuild();
}

void FolderEntriesModel::reload() {
    if (revision_ != folderList_.entriesRevision()) {
        beginResetModel();
        rebuild();
        endResetModel();
    }
}

void FolderEntriesModel::rebuild() {
    revision_ = folderList_.entriesRevision();
    const std::vector<FolderEntry>& entries = folderList_.entries();
    parents_.assign(entries.size(), -1);
    rows_.assign(entries.size(), 0);
    top_.clear();
    children_.assign(entries.size(), {});
    std::vector<int> lastAtDepth;
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        const auto depth = static_cast<std::size_t>(entries[entry].depth);
        const int parent = depth == 0 || depth > lastAtDepth.size() ? -1 : lastAtDepth[depth - 1];
        std::vector<int>& siblings =
            parent < 0 ? top_ : children_[static_cast<std::size_t>(parent)];
        parents_[entry] = parent;
        rows_[entry] = static_cast<int>(siblings.size());
        siblings.push_back(static_cast<int>(entry));
        lastAtDepth.resize(depth);
        lastAtDepth.push_back(static_cast<int>(entry));
    }
}

QModelIndex FolderEntriesModel::indexOfEntry(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(rows_.size())) {
        return {};
    }
    return createIndex(rows_[static_cast<std::size_t>(entry)], 0, static_cast<quintptr>(entry));
}

int FolderEntriesModel::entryOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

const std::vector<int>& FolderEntriesModel::childrenOf(int entry) const {
    return entry < 0 ? top_ : children_[static_cast<std::size_t>(entry)];
}

QModelIndex FolderEntriesModel::index(int row, int column, const QModelIndex& parent) const {
    const std::vector<int>& lines = childrenOf(entryOf(parent));
    if (column != 0 || row < 0 || row >= static_cast<int>(lines.size())) {
        return {};
    }
    return createIndex(row, 0, static_cast<quintptr>(lines[static_cast<std::size_t>(row)]));
}

QModelIndex FolderEntriesModel::parent(const QModelIndex& child) const {
    const int entry = entryOf(child);
    return entry < 0 ? QModelIndex() : indexOfEntry(parents_[static_cast<std::size_t>(entry)]);
}

int FolderEntriesModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) {
        return 0;
    }
    return static_cast<int>(childrenOf(entryOf(parent)).size());
}

int FolderEntriesModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant FolderEntriesModel::data(const QModelIndex& index, int role) const {
    const int entry = entryOf(index);
    if (entry < 0 || revision_ != folderList_.entriesRevision()) {
        return {};
    }
    const FolderEntry& line = folderList_.entries()[static_cast<std::size_t>(entry)];
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(line.name);
        case Qt::ToolTipRole:
            return ToQString(line.folder);
        case Qt::DecorationRole:
            return entry <= folderList_.current() ? open_ : closed_;
        default:
            return {};
    }
}

}  // namespace tarvoline
