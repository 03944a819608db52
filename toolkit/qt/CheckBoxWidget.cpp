#include "toolkit/qt/CheckBoxWidget.h"

#include <QSignalBlocker>

#include "toolkit/qt/ControlSync.h"
#include "toolkit/qt/FocusRefusal.h"

namespace tarvoline {

CheckBoxWidget::CheckBoxWidget(CheckBox& checkBox, FormSession& session, QWidget& parent)
    : QCheckBox(&parent), checkBox_(checkBox) {
    // The box has already changed its own mark; the model decides what it shows.
    connect(this, &QCheckBox::clicked, this, [this, &session] {
        if (!FocusRefused(*this)) {
            session.run([this] { checkBox_.toggle(); });
        }
        sync();
    });
    sync();
}

void CheckBoxWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, checkBox_);
    setText(ToQString(checkBox_.caption()));
    setChecked(checkBox_.checked());
}

}  // namespace tarvoline
