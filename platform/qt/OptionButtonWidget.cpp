#include "platform/qt/OptionButtonWidget.h"

#include <QSignalBlocker>
#include <algorithm>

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
    if (isChecked() != option_.value()) {
        if (option_.value()) {
            setChecked(true);
        } else {
            // An exclusive button ignores being unchecked; the pair may show neither selected.
            setAutoExclusive(false);
            setChecked(false);
            setAutoExclusive(true);
        }
    }
    takeThePairsTabStop();
}

void OptionButtonWidget::takeThePairsTabStop() {
    // The pair takes one Tab stop, at its selected button; with neither selected, each is one.
    const QList<QRadioButton*> pair = siblings();
    const bool anySelected = std::any_of(
        pair.begin(), pair.end(), [](const QRadioButton* button) { return button->isChecked(); });
    for (QRadioButton* button : pair) {
        button->setFocusPolicy(button->isChecked() || !anySelected ? Qt::StrongFocus
                                                                   : Qt::ClickFocus);
    }
}

QList<QRadioButton*> OptionButtonWidget::siblings() const {
    return parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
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
