#include "toolkit/qt/FolderListWidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "toolkit/qt/CharacterCode.h"
#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

}  // namespace

FolderListWidget::FolderListWidget(FolderList& folderList, ModelCalls& calls, QWidget& parent)
    : QTreeWidget(&parent), folderList_(folderList), calls_(calls) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    // The lines open and close only by moving the folder list.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setIndentation(fontMetrics().height());
    header()->setStretchLastSection(false);

    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (const int entry = entryOf(item); entry >= 0) {
            calls_.run([this, entry] { folderList_.highlight(entry); });
            sync();
        }
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (const int entry = entryOf(item); entry >= 0) {
            calls_.run([this, entry] { folderList_.open(entry); });
            sync();
        }
    });
    sync();
}

void FolderListWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, folderList_);
    if (shown_ != folderList_.entries()) {
        showEntries();
    }
    const int highlighted = folderList_.highlighted();
    QTreeWidgetItem* item =
        highlighted < 0 ? nullptr : items_[static_cast<std::size_t>(highlighted)];
    if (currentItem() != item) {
        setCurrentItem(item);
    }
    if (item != nullptr) {
        scrollToItem(item);
    }
}

void FolderListWidget::showEntries() {
    clear();
    items_.clear();
    shown_ = folderList_.entries();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Each line hangs under the nearest line above it that is one step less deep, so the tree
    // indents exactly by the entries' depths.
    std::vector<QTreeWidgetItem*> lastAtDepth;
    for (std::size_t entry = 0; entry < shown_.size(); ++entry) {
        const FolderEntry& folder = shown_[entry];
        const auto depth = static_cast<std::size_t>(folder.depth);
        QTreeWidgetItem* item = depth == 0 || depth > lastAtDepth.size()
                                    ? new QTreeWidgetItem(this)
                                    : new QTreeWidgetItem(lastAtDepth[depth - 1]);
        item->setText(0, ToQString(folder.name));
        item->setToolTip(0, ToQString(folder.folder));
        item->setIcon(0, static_cast<int>(entry) <= folderList_.current() ? open : closed);
        item->setData(0, Qt::UserRole, static_cast<int>(entry));
        lastAtDepth.resize(depth);
        lastAtDepth.push_back(item);
        items_.push_back(item);
    }
    expandAll();
}

int FolderListWidget::entryOf(const QTreeWidgetItem* item) const {
    return item == nullptr ? -1 : item->data(0, Qt::UserRole).toInt();
}

void FolderListWidget::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> code = CharacterCode(*event)) {
        const int left = calls_.run([this, &code] { return folderList_.raiseKeyPress(*code); });
        sync();
        // Enter and Backspace are the list's own keys, and the model has acted on them; a
        // character left over finds a line by its name.
        if (left == 0 || left == kEnter || left == kBackspace) {
            event->accept();
            return;
        }
    } else if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Right) {
            if (const int entry = folderList_.highlighted(); entry >= 0) {
                calls_.run([this, entry] { folderList_.open(entry); });
                sync();
            }
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Left) {
            calls_.run([this] { folderList_.openParent(); });
            sync();
            event->accept();
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

void FolderListWidget::updateGeometries() {
    QTreeWidget::updateGeometries();
    const int wanted = std::max(viewport()->width(), sizeHintForColumn(0));
    if (columnWidth(0) != wanted) {
        setColumnWidth(0, wanted);
    }
}

void FolderListWidget::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

}  // namespace tarvoline
