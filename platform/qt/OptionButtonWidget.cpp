#include "platform/qt/OptionButtonWidget.h"

#include <QSignalBlocker>

#include "platform/qt/ControlSync.h"
#include "platform/qt/FocusRefusal.h"

namespace tarvoline {

OptionButtonWidget::OptionButtonWidget(OptionButton& option, ModelCalls& calls, QWidget& parent)
    : QRadioButton(&parent), option_(option) {
    connect(this, &QRadioButton::clicked, this, [this, &calls] {
        if (!FocusRefused(*this)) {
            calls.run([this] { option_.setValue(true); });
        }
        // Qt has already moved the mark within the pair; the model decides where it stands.
        syncPair();
    });
    sync();
}

void OptionButtonWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, option_);
    setText(ToQString(option_.caption()));
    if (isChecked() == option_.value()) {
        return;
    }
    if (option_.value()) {
        setChecked(true);
        return;
    }
    // An exclusive button ignores being unchecked; the pair may show neither selected.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButtonWidget::syncPair() {
    for (QRadioButton* button :
         parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* bound = dynamic_cast<OptionButtonWidget*>(button)) {
            bound->sync();
        }
    }
}

}  // namespace tarvoline
