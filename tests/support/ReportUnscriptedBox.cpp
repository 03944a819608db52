#include <gtest/gtest.h>

#include "support/ScriptedMessageBoxes.h"

namespace tarvoline::test {

void ReportUnscriptedBox(const MessageRequest& request) {
    ADD_FAILURE() << "no answer scripted for: " << request.text;
}

}  // namespace tarvoline::test
