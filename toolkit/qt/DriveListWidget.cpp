#include "toolkit/qt/DriveListWidget.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

DriveListWidget::DriveListWidget(DriveList& driveList, FormSession& session, QWidget& parent)
    : QComboBox(&parent), driveList_(driveList) {
    // The list is read once, when the picker opens, so the items are added once too.
    for (const Drive& drive : driveList_.drives()) {
        addItem(ToQString(drive.display));
    }
    // A mount folder is often longer than the box is wide; the open list shows it whole.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->frameWidth() * 2);
    connect(this, &QComboBox::activated, this, [this, &session](int index) {
        session.run([this, index] { driveList_.setListIndex(index); });
        sync();
    });
    sync();
}

void DriveListWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, driveList_);
    if (currentIndex() != driveList_.listIndex()) {
        setCurrentIndex(driveList_.listIndex());
    }
}

}  // namespace tarvoline
