#include "toolkit/qt/FormBinding.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "toolkit/qt/BoundWidgetFactory.h"
#include "toolkit/qt/ControlSync.h"
#include "toolkit/qt/FocusRefusal.h"
#include "toolkit/qt/Twips.h"

namespace tarvoline {

namespace {

bool IsEscape(const QKeyEvent& event) {
    return event.key() == Qt::Key_Escape &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

FormBinding::FormBinding(Form& form, QWidget& window, std::function<void()> closeWindow)
    : form_(form), window_(window), session_(form, *this) {
    window_.setWindowTitle(ToQString(form_.caption()));
    window_.setFixedSize(TwipsToPixels(form_.clientWidth(), window_.logicalDpiX()),
                         TwipsToPixels(form_.clientHeight(), window_.logicalDpiY()));

    // Qt's focus chain is the order in which the widgets were made.
    for (Control* control : form_.tabOrder()) {
        bind(*control);
    }
    nameForAccessibility();

    window_.installEventFilter(this);
    form_.setCloseObserver(std::move(closeWindow));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
}

FormBinding::~FormBinding() {
    for (const auto& [control, token] : observerTokens_) {
        control->removeChangeObserver(token);
    }
    form_.setCloseObserver({});
}

void FormBinding::raiseUnload() {
    session_.unload();
}

BoundWidget& FormBinding::bind(Control& control) {
    if (const auto known = widgets_.find(&control); known != widgets_.end()) {
        return *known->second;
    }
    QWidget& parent =
        control.container() == nullptr ? window_ : bind(containerOf(control)).widget();
    BoundWidget& bound = CreateBoundWidget(control, session_, parent);
    QWidget& widget = bound.widget();
    widget.setObjectName(ToQString(control.objectName()));
    widget.installEventFilter(this);
    for (QWidget* part : widget.findChildren<QWidget*>()) {
        part->installEventFilter(this);
    }
    observerTokens_[&control] = control.addChangeObserver([this, &bound, &control] {
        bound.sync();
        followCaption(control);
    });
    widgets_[&control] = &bound;
    controls_[&widget] = &control;
    return bound;
}

void FormBinding::nameForAccessibility() {
    naming_ = std::make_unique<AccessibleNames>(form_);
    for (const Control* control : form_.controls()) {
        followCaption(*control);
    }
    for (const auto& [control, label] : naming_->buddies) {
        if (auto* labelWidget = qobject_cast<QLabel*>(&widgets_.at(label)->widget())) {
            labelWidget->setBuddy(&widgets_.at(control)->widget());
        }
    }
}

void FormBinding::followCaption(const Control& control) {
    if (naming_ == nullptr) {
        return;
    }
    // Qt tells a screen reader of each change of a name or a description.
    for (const Control* showing : naming_->showingCaptionOf(control)) {
        QWidget& widget = widgets_.at(showing)->widget();
        const QString name = ToQString(naming_->nameOf(*showing));
        if (widget.accessibleName() != name) {
            widget.setAccessibleName(name);
        }
        const QString description = ToQString(naming_->descriptionOf(*showing));
        if (widget.accessibleDescription() != description) {
            widget.setAccessibleDescription(description);
        }
    }
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
    // A list's pop-up belongs to its combo box but is a window of its own.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (Control* control = controlOf(widget)) {
                return !reachedByPress(*control);
            }
            break;
        case QEvent::ShortcutOverride:
            // Esc reaches the window's own controls only while no list of theirs is open: an open
            // list takes the key first and closes, and the window never sees it.
            if (const auto& key = *static_cast<QKeyEvent*>(event); IsEscape(key)) {
                event->accept();
                if (!key.isAutoRepeat()) {
                    session_.cancelKey();
                }
                return true;
            }
            break;
        case QEvent::KeyPress:
            // The key pressed the cancel button; no control types it.
            if (IsEscape(*static_cast<QKeyEvent*>(event))) {
                return true;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool FormBinding::reachedByPress(Control& control) {
    QWidget& target = widgets_.at(&control)->widget();
    // Qt has already tried to move the focus to the pressed control; if a Validate handler kept
    // it elsewhere, the press must not click, toggle or open it.
    if (FocusRefused(target)) {
        return false;
    }
    // In a window that is not active yet, Qt only notes the focus for later: the control left is
    // validated now, before the press acts, however the window comes to be activated.
    if ((target.focusPolicy() & Qt::ClickFocus) != 0 && !session_.running()) {
        return session_.reached(control);
    }
    return true;
}

void FormBinding::focusChanged(QWidget* now) {
    if (now == nullptr || now->window() != &window_) {
        return;
    }
    if (Control* reached = controlOf(now)) {
        session_.reached(*reached);
    }
}

void FormBinding::showFocus(Control& control) {
    if (const auto bound = widgets_.find(&control); bound != widgets_.end()) {
        bound->second->widget().setFocus(Qt::OtherFocusReason);
    }
}

Control& FormBinding::containerOf(const Control& control) const {
    const std::vector<Control*>& controls = form_.controls();
    const auto found = std::find(controls.begin(), controls.end(), control.container());
    if (found == controls.end()) {
        throw std::logic_error("the container of " + control.objectName() + " is not in the form");
    }
    return **found;
}

Control* FormBinding::controlOf(const QWidget* widget) const {
    for (; widget != nullptr && widget != &window_; widget = widget->parentWidget()) {
        if (const auto found = controls_.find(widget); found != controls_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

}  // namespace tarvoline
