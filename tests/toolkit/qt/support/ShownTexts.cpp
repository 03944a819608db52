#include "support/ShownTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

namespace tarvoline::test {

namespace {

// The caption's width, and for a check box or an option button its mark and the gap before the
// caption. (Size hints add margins that the drawing does not need.)
int WidthNeeded(const QAbstractButton& button) {
    const QStyle& style = *button.style();
    const int caption = button.fontMetrics().horizontalAdvance(QString(button.text()).remove('&'));
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return caption + style.pixelMetric(QStyle::PM_IndicatorWidth) +
               style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    }
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return caption + style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    }
    return caption;
}

}  // namespace

QStringList CaptionsThatDoNotFit(QWidget& window) {
    QStringList faults;
    for (auto* caption : window.findChildren<QAbstractButton*>()) {
        if (caption->isVisible() && WidthNeeded(*caption) > caption->width()) {
            faults << caption->objectName();
        }
    }
    for (auto* label : window.findChildren<QLabel*>()) {
        if (label->sizeHint().width() > label->width()) {
            faults << label->objectName();
        }
    }
    for (auto* frame : window.findChildren<QGroupBox*>()) {
        if (frame->fontMetrics().horizontalAdvance(frame->title()) > frame->width()) {
            faults << frame->objectName();
        }
    }
    return faults;
}

QStringList ShownTexts(QWidget& window) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    QStringList texts;
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName() + QStringLiteral(": ");
        QStringList own{widget->windowTitle(), widget->accessibleName(),
                        widget->accessibleDescription(), widget->toolTip()};
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            own << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            own << label->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            own << frame->title();
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int item = 0; item < list->count(); ++item) {
                own << list->itemText(item);
            }
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            own << field->text();
        }
        for (const QString& text : own) {
            if (!text.isEmpty()) {
                texts << name + text;
            }
        }
    }
    return texts;
}

bool HoldsJapanese(const QString& text) {
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
            (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvoline::test
