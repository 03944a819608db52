#include "toolkit/qt/OptionButtonWidget.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "toolkit/qt/ControlSync.h"
#include "toolkit/qt/FocusRefusal.h"

namespace tarvoline {

OptionButtonWidget::OptionButtonWidget(OptionButton& option, FormSession& session, QWidget& parent)
    : QRadioButton(&parent), option_(option), session_(session) {
    // Qt's own pairing by parent reaches into frames when it moves the Tab stop; a group per
    // container keeps the pairs apart.
    auto* pair = parent.findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (pair == nullptr) {
        pair = new QButtonGroup(&parent);
    }
    pair->addButton(this);
    connect(this, &QRadioButton::clicked, this, [this, &session] {
        if (!FocusRefused(*this)) {
            session.run([this] { option_.setValue(true); });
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
            group()->setExclusive(false);
            setChecked(false);
            group()->setExclusive(true);
        }
    }
    takeThePairsTabStop();
}

void OptionButtonWidget::keyPressEvent(QKeyEvent* event) {
    // The form walks the pair; Qt's own walk would click before it moves the focus, a click from
    // a button without the focus.
    const int key = event->key();
    if ((key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) &&
        session_.arrow(option_)) {
        event->accept();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

void OptionButtonWidget::takeThePairsTabStop() {
    for (QAbstractButton* button : group()->buttons()) {
        if (auto* bound = dynamic_cast<OptionButtonWidget*>(button)) {
            bound->setFocusPolicy(bound->option_.takesTabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

void OptionButtonWidget::syncPair() {
    for (QAbstractButton* button : group()->buttons()) {
        if (auto* bound = dynamic_cast<OptionButtonWidget*>(button)) {
            bound->sync();
        }
    }
}

}  // namespace tarvoline
