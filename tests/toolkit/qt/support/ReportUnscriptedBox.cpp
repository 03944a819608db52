#include <QtTest>

#include "support/ScriptedMessageBoxes.h"

namespace tarvoline::test {

void ReportUnscriptedBox(const MessageRequest& request) {
    const std::string message = "no answer scripted for: " + request.text;
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
}

}  // namespace tarvoline::test
