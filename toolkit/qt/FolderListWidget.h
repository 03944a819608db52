#pragma once

#include <QTreeWidget>
#include <vector>

#include "toolkit/qt/BoundWidget.h"
#include "toolkit/qt/ModelCalls.h"
#include "ui/form/FolderList.h"

namespace tarvoline {

// The folder list as indented lines: the folders from the root down to the current one with
// open-folder icons, its subfolders one step further in with closed ones. The highlighted line
// is the selection; a double click opens a line. Every typed character goes to the model's
// KeyPress first; the Right arrow opens the highlighted line and the Left arrow the parent, so
// that the keyboard can walk down and up while Enter is the window's own key.
class FolderListWidget final : public QTreeWidget, public BoundWidget {
  public:
    FolderListWidget(FolderList& folderList, ModelCalls& calls, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The one column is as wide as the list or as its longest line, whichever is wider: the
    // highlight spans the whole line, and a deep or long name scrolls instead of being cut.
    void updateGeometries() override;
    // The indentation alone shows the nesting; no branch lines or expand marks.
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

  private:
    void showEntries();
    int entryOf(const QTreeWidgetItem* item) const;

    FolderList& folderList_;
    ModelCalls& calls_;
    // What the lines show now, and the line of each entry.
    std::vector<FolderEntry> shown_;
    std::vector<QTreeWidgetItem*> items_;
};

}  // namespace tarvoline
