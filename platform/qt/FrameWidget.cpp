#include "platform/qt/FrameWidget.h"

#include <QSignalBlocker>

#include "platform/qt/ControlSync.h"

namespace tarvoline {

FrameWidget::FrameWidget(const Frame& frame, QWidget& parent) : QGroupBox(&parent), frame_(frame) {
    sync();
}

void FrameWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, frame_);
    setTitle(ToQString(frame_.caption()));
}

}  // namespace tarvoline
