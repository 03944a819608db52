#include "toolkit/qt/FormBinding.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "toolkit/qt/BoundWidgetFactory.h"
#include "toolkit/qt/ControlSync.h"
#include "toolkit/qt/FocusRefusal.h"
#include "toolkit/qt/Twips.h"
#include "ui/form/AccessibleNames.h"

namespace tarvoline {

FormBinding::FormBinding(Form& form, QWidget& window, std::function<void()> closeWindow)
    : form_(form), window_(window) {
    window_.setWindowTitle(ToQString(form_.caption()));
    window_.setFixedSize(TwipsToPixels(form_.clientWidth(), window_.logicalDpiX()),
                         TwipsToPixels(form_.clientHeight(), window_.logicalDpiY()));

    // Qt's focus chain is the order in which the widgets were made.
    std::vector<Control*> focusOrder = form_.controls();
    std::stable_sort(focusOrder.begin(), focusOrder.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    for (Control* control : focusOrder) {
        bind(*control);
    }
    nameForAccessibility();

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    escape->setAutoRepeat(false);
    connect(escape, &QShortcut::activated, this, [this] {
        Button* cancel = form_.cancelButton();
        if (cancel != nullptr && cancel->enabled()) {
            calls_.run([cancel] { cancel->raiseClick(); });
        }
    });
    form_.setFocusObserver([this](Control& control) { showModelFocus(control); });
    form_.setCloseObserver(std::move(closeWindow));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
}

FormBinding::~FormBinding() {
    for (const auto& [control, token] : observerTokens_) {
        control->removeChangeObserver(token);
    }
    form_.setFocusObserver({});
    form_.setCloseObserver({});
}

void FormBinding::raiseUnload() {
    calls_.run([this] { form_.raiseUnload(); });
}

BoundWidget& FormBinding::bind(Control& control) {
    if (const auto known = widgets_.find(&control); known != widgets_.end()) {
        return *known->second;
    }
    QWidget& parent =
        control.container() == nullptr ? window_ : bind(containerOf(control)).widget();
    BoundWidget& bound = CreateBoundWidget(control, calls_, parent);
    QWidget& widget = bound.widget();
    widget.setObjectName(ToQString(control.objectName()));
    widget.installEventFilter(this);
    for (QWidget* part : widget.findChildren<QWidget*>()) {
        part->installEventFilter(this);
    }
    observerTokens_[&control] = control.addChangeObserver([&bound] { bound.sync(); });
    widgets_[&control] = &bound;
    controls_[&widget] = &control;
    return bound;
}

void FormBinding::nameForAccessibility() {
    const AccessibleNames naming(form_);
    for (const auto& [control, name] : naming.names) {
        widgets_.at(control)->widget().setAccessibleName(ToQString(name));
    }
    for (const auto& [control, label] : naming.buddies) {
        if (auto* labelWidget = qobject_cast<QLabel*>(&widgets_.at(label)->widget())) {
            labelWidget->setBuddy(&widgets_.at(control)->widget());
        }
    }
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
    // Qt has already tried to move the focus to the pressed control; if a Validate handler kept
    // it elsewhere, the press must not click, toggle or open it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (const Control* control = controlOf(qobject_cast<QWidget*>(watched))) {
            return FocusRefused(widgets_.at(control)->widget());
        }
    }
    return QObject::eventFilter(watched, event);
}

void FormBinding::focusChanged(QWidget* now) {
    if (now == nullptr || now->window() != &window_) {
        return;
    }
    Control* reached = controlOf(now);
    if (reached == nullptr) {
        return;
    }
    Control* left = form_.focused();
    // The model's own moves, and the focus coming back from a message box while a handler runs,
    // raise nothing.
    if (calls_.running() || left == nullptr || left == reached) {
        noteFocus(*reached);
        return;
    }
    focusSentElsewhere_ = false;
    calls_.run([left] { left->raiseValidate(); });
    if (focusSentElsewhere_) {
        return;
    }
    noteFocus(*reached);
    calls_.run([reached] { reached->raiseGotFocus(); });
}

void FormBinding::showModelFocus(Control& control) {
    if (notingFocus_) {
        return;
    }
    focusSentElsewhere_ = true;
    if (const auto bound = widgets_.find(&control); bound != widgets_.end()) {
        bound->second->widget().setFocus(Qt::OtherFocusReason);
    }
}

void FormBinding::noteFocus(Control& control) {
    notingFocus_ = true;
    form_.setFocus(control);
    notingFocus_ = false;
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
