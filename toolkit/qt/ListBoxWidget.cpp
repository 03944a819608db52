#include "toolkit/qt/ListBoxWidget.h"

#include <QSignalBlocker>

#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

ListBoxWidget::ListBoxWidget(const ListBox& list, QWidget& parent)
    : QListWidget(&parent), list_(list) {
    sync();
}

void ListBoxWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, list_);
    clear();
    for (const std::string& item : list_.items()) {
        addItem(ToQString(item));
    }
}

}  // namespace tarvoline
