#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/ProgramEnd.h"
#include "support/MessageKindPrinter.h"
#include "support/ScriptedMessageBoxes.h"
#include "ui/form/MessageKinds.h"
#include "ui/form/ModelFault.h"

namespace tarvoline::test {
namespace {

TEST(ModelFault, OneStopMessageNamingTheFaultThenTheEnd) {
    ScriptedMessageBoxes boxes;
    int ends = 0;
    ModelFault fault(boxes, [&ends] { ++ends; });

    fault.report("vector::_M_range_check: __n (which is 7) >= this->size() (which is 6)");
    // A second fault while the first one's message is shown, or after it, adds nothing.
    fault.report("another");

    ASSERT_EQ(boxes.shown().size(), 1u);
    const MessageRequest& shown = boxes.shown()[0];
    EXPECT_EQ(shown.kind, FormMessage::UnexpectedFault);
    EXPECT_EQ(shown.icon, MessageIcon::Stop);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(shown.text,
              "内部エラーのため終了します。設定は保存されません。\r\n"
              "vector::_M_range_check: __n (which is 7) >= this->size() (which is 6)");
    EXPECT_EQ(ends, 1);
}

TEST(ModelFault, TheEndComesEvenWhenTheBoxIsClosedByTheEnd) {
    class EndingBoxes final : public MessageBoxes {
      public:
        MessageAnswer show(const MessageRequest&) override { throw EndRequested(); }
    } boxes;
    int ends = 0;
    ModelFault fault(boxes, [&ends] { ++ends; });
    fault.report("fault");
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tarvoline::test
