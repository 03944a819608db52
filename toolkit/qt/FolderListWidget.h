#pragma once

#include <QTreeView>
#include <cstdint>
#include <optional>

#include "toolkit/qt/BoundWidget.h"
#include "toolkit/qt/FolderEntriesModel.h"
#include "ui/form/FolderList.h"
#include "ui/form/FormSession.h"

namespace tarvoline {

// The folder list as indented lines: the folders from the root down to the current one with
// open-folder icons, its subfolders one step further in with closed ones. The highlighted line
// is the selection; a double click opens a line. Every typed character goes to the model's
// KeyPress first; the Right arrow opens the highlighted line and the Left arrow the parent, so
// that the keyboard can walk down and up while Enter is the window's own key.
class FolderListWidget final : public QTreeView, public BoundWidget {
  public:
    FolderListWidget(FolderList& folderList, FormSession& session, QWidget& parent);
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
    FolderList& folderList_;
    FormSession& session_;
    FolderEntriesModel lines_;
    // The revision of the entries whose lines are shown and opened.
    std::optional<std::uint64_t> shownRevision_;
    // While sync moves the selection, the move is not the user's.
    bool syncing_ = false;
};

}  // namespace tarvoline
