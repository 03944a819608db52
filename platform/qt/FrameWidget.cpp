#include "platform/qt/FrameWidget.h"

#include <QSignalBlocker>

#include "platform/qt/ControlSync.h"

namespace tarvoline {

FrameWidget::FrameWidget(const Frame& frame, QWidget& parent) : QGroupBox(&parent), frame_(frame) {
    // The caption sits on the frame line, as the layout's places expect: controls placed just
    // below the top stay inside the frame instead of on its border.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    sync();
}

void FrameWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, frame_);
    setTitle(ToQString(frame_.caption()));
}

}  // namespace tarvoline
