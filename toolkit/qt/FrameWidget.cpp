#include "toolkit/qt/FrameWidget.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

namespace {

// The frame line runs this far below the top, through the caption.
constexpr int kLineTop = 6;
constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 4;
constexpr qreal kCornerRadius = 1.5;

}  // namespace

FrameWidget::FrameWidget(const Frame& frame, QWidget& parent) : QGroupBox(&parent), frame_(frame) {
    sync();
}

void FrameWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, frame_);
    setTitle(ToQString(frame_.caption()));
}

// Drawn by hand rather than through a style sheet: a style sheet on a frame hands every control
// inside it to the style-sheet style, which made the window's start a tenth slower.
void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString caption = title();
    const QRect captionBox(kCaptionLeft, 0,
                           fontMetrics().horizontalAdvance(caption) + 2 * kCaptionPadding,
                           fontMetrics().height());
    painter.save();
    if (!caption.isEmpty()) {
        painter.setClipRegion(QRegion(rect()).subtracted(captionBox));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, kLineTop + 0.5, -0.5, -0.5), kCornerRadius,
                            kCornerRadius);
    painter.restore();
    style()->drawItemText(&painter, captionBox.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption, QPalette::WindowText);
}

}  // namespace tarvoline
