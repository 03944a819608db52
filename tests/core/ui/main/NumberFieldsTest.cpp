#include "engine/chkFunction.h"
#include "support/MainWindowFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NumberFieldsTest : public MainWindowFixture {
  protected:
    NumberFieldsTest() { form.chkAutoNum.setValue(1); }
    std::vector<TextBox*> fields() {
        return {&form.txtDate, &form.txtAutoNum(0), &form.txtAutoNum(1)};
    }
};

TEST_F(NumberFieldsTest, KeyFilterPassesOnlyDigitsAndBackspace) {
    for (TextBox* field : fields()) {
        for (int code = '0'; code <= '9'; ++code) {
            EXPECT_EQ(field->raiseKeyPress(code), code);
        }
        EXPECT_EQ(field->raiseKeyPress(8), 8);
        // Letters, minus, point, space, Enter, Ctrl+V, Ctrl+C, a double-byte character.
        for (int code :
             {int{'a'}, int{'Z'}, int{'-'}, int{'.'}, int{' '}, 13, 22, 3, 27, -32097, 0xFF10}) {
            EXPECT_EQ(field->raiseKeyPress(code), 0) << field->objectName() << " " << code;
        }
    }
}

TEST_F(NumberFieldsTest, ChangeRefusesAnyTextButDigitsOnce) {
    struct Case {
        const char* pasted;
        const char* left;
        bool refused;
    };
    const Case cases[] = {{"12a", "", true}, {" 12 ", "12", false}, {"１２", "", true},
                          {"", "", true},    {"007", "007", false}, {"-1", "", true},
                          {"  ", "", true}};
    for (TextBox* field : fields()) {
        for (const Case& c : cases) {
            field->setText("5");
            const std::size_t before = boxes.shown().size();
            field->setText(c.pasted);
            EXPECT_EQ(field->text(), c.left) << field->objectName() << " '" << c.pasted << "'";
            EXPECT_EQ(boxes.shown().size() - before, c.refused ? 1u : 0u)
                << field->objectName() << " '" << c.pasted << "'";
            if (c.refused) {
                EXPECT_EQ(boxes.texts().back(), "数値を入力して下さい");
                EXPECT_EQ(form.focused(), field);
            }
        }
    }
}

TEST_F(NumberFieldsTest, ValidateKeepsTheEndAtLeastTheStart) {
    struct Case {
        const char* label;
        int leaving;
        const char* start;
        const char* end;
        const char* endAfter;
        const char* message;
    };
    const Case cases[] = {
        {"empty end from start", 0, "5", "", "5", nullptr},
        {"empty end from end", 1, "5", "", "5", nullptr},
        {"end below start, leaving end", 1, "5", "3", "5",
         "終了番号は開始番号以上の値を指定して下さい"},
        {"end below start, leaving start", 0, "12", "9", "12",
         "開始番号は終了番号以下の値を指定して下さい"},
        {"compared as numbers", 1, "010", "9", "010", "終了番号は開始番号以上の値を指定して下さい"},
        {"equal numbers pass", 0, "007", "7", "7", nullptr},
        {"in order", 1, "3", "5", "5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        form.txtAutoNum(1).setText("999");
        form.txtAutoNum(0).setText(c.start);
        form.txtAutoNum(1).setText(c.end);
        if (std::string(c.end).empty()) {
            // Emptying the end number by hand is refused first; that is its own message.
            ASSERT_EQ(boxes.texts().back(), "数値を入力して下さい");
        }
        const std::size_t before = boxes.shown().size();
        form.setFocus(form.cmdExec);
        form.txtAutoNum(c.leaving).raiseValidate();
        EXPECT_EQ(form.txtAutoNum(1).text(), c.endAfter);
        if (c.message == nullptr) {
            EXPECT_EQ(boxes.shown().size(), before);
            EXPECT_EQ(form.focused(), &form.cmdExec);
        } else {
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.texts().back(), c.message);
            EXPECT_EQ(form.focused(), &form.txtAutoNum(c.leaving));
        }
    }
}

TEST_F(NumberFieldsTest, EmptiedStartNumberNeverEndsTheProgram) {
    form.txtAutoNum(1).setText("4");
    form.txtAutoNum(0).setText("");
    const std::size_t before = boxes.shown().size();
    form.setFocus(form.cmdExec);
    form.txtAutoNum(0).raiseValidate();
    form.txtAutoNum(1).raiseValidate();
    EXPECT_EQ(boxes.shown().size(), before);
    EXPECT_EQ(form.txtAutoNum(1).text(), "4");
    EXPECT_EQ(form.focused(), &form.cmdExec);
}

TEST(IsDigitsOnly, AcceptsExactlyAsciiDigits) {
    for (const char* yes : {"0", "7", "123", "000"}) {
        EXPECT_TRUE(IsDigitsOnly(yes)) << yes;
    }
    for (const char* no : {"", " 1", "1 ", "1a", "１", "-1", "+1", "1.0"}) {
        EXPECT_FALSE(IsDigitsOnly(no)) << no;
    }
}

}  // namespace
}  // namespace tarvoline::test
