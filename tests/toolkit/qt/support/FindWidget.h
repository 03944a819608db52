#pragma once

#include <QString>
#include <QWidget>

namespace tarvoline::test {

// The widget of the given kind and object name ("cmbPath_3") in window; a test without it stops.
template <typename W>
W& Find(QWidget& window, const char* name) {
    auto* widget = window.findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no widget %s", name);
    }
    return *widget;
}

}  // namespace tarvoline::test
