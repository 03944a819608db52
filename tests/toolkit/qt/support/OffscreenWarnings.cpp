#include "support/OffscreenWarnings.h"

#include <QString>
#include <QtGlobal>

namespace tarvoline::test {

namespace {

QtMessageHandler previousHandler = nullptr;

void FilterRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text == QStringLiteral("This plugin does not support raise()")) {
        return;
    }
    previousHandler(type, context, text);
}

}  // namespace

void DropOffscreenRaiseWarning() {
    if (previousHandler == nullptr) {
        previousHandler = qInstallMessageHandler(FilterRaiseWarning);
    }
}

}  // namespace tarvoline::test
