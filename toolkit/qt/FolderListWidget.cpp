#include "toolkit/qt/FolderListWidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "toolkit/qt/CharacterCode.h"
#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

}  // namespace

FolderListWidget::FolderListWidget(FolderList& folderList, FormSession& session, QWidget& parent)
    : QTreeView(&parent), folderList_(folderList), session_(session), lines_(folderList, this) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // The lines open and close only by moving the folder list.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setIndentation(fontMetrics().height());
    header()->setStretchLastSection(false);
    setModel(&lines_);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
                if (const int entry = FolderEntriesModel::entryOf(now); entry >= 0 && !syncing_) {
                    session_.run([this, entry] { folderList_.highlight(entry); });
                    sync();
                }
            });
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& line) {
        if (const int entry = FolderEntriesModel::entryOf(line); entry >= 0) {
            session_.run([this, entry] { folderList_.open(entry); });
            sync();
        }
    });
    sync();
}

void FolderListWidget::sync() {
    const QSignalBlocker blocker(this);
    const bool wasSyncing = std::exchange(syncing_, true);
    SyncCommon(*this, folderList_);
    if (shownRevision_ != folderList_.entriesRevision()) {
        shownRevision_ = folderList_.entriesRevision();
        lines_.reload();
        // The chain down to the current folder is open; its subfolders have no lines below.
        for (int entry = 0; entry <= folderList_.current(); ++entry) {
            expand(lines_.indexOfEntry(entry));
        }
    }
    const QModelIndex line = lines_.indexOfEntry(folderList_.highlighted());
    if (currentIndex() != line) {
        setCurrentIndex(line);
    }
    if (line.isValid()) {
        scrollTo(line);
    }
    syncing_ = wasSyncing;
}

void FolderListWidget::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> code = CharacterCode(*event)) {
        const int left = session_.run([this, &code] { return folderList_.raiseKeyPress(*code); });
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
                session_.run([this, entry] { folderList_.open(entry); });
                sync();
            }
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Left) {
            session_.run([this] { folderList_.openParent(); });
            sync();
            event->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

void FolderListWidget::updateGeometries() {
    QTreeView::updateGeometries();
    const int wanted = std::max(viewport()->width(), sizeHintForColumn(0));
    if (columnWidth(0) != wanted) {
        setColumnWidth(0, wanted);
    }
}

void FolderListWidget::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

}  // namespace tarvoline
