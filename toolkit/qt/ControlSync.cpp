#include "toolkit/qt/ControlSync.h"

#include <QFont>
#include <QWidget>

#include "toolkit/qt/Twips.h"

namespace tarvoline {

namespace {

// An empty family leaves the window's default font in place.
QFont FontOf(const FontSpec& spec) {
    QFont font;
    if (spec.family.empty()) {
        return font;
    }
    font.setFamily(ToQString(spec.family));
    if (spec.points > 0) {
        font.setPointSizeF(spec.points);
    }
    return font;
}

}  // namespace

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

void SyncCommon(QWidget& widget, const Control& control) {
    widget.setGeometry(PlaceToPixels(control.place(), widget));
    widget.setEnabled(control.enabled());
    widget.setVisible(control.visible());
    widget.setFont(FontOf(control.font()));
}

}  // namespace tarvoline
