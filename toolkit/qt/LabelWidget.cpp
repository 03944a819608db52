#include "toolkit/qt/LabelWidget.h"

#include <QSignalBlocker>

#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

LabelWidget::LabelWidget(const Label& label, QWidget& parent) : QLabel(&parent), label_(label) {
    setTextFormat(Qt::PlainText);
    sync();
}

void LabelWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, label_);
    setText(ToQString(label_.caption()));
}

}  // namespace tarvoline
