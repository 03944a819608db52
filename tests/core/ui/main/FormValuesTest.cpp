#include <gtest/gtest.h>

#include "support/LoadedControls.h"
#include "ui/main/FormValues.h"

namespace tarvoline::test {
namespace {

TEST(FormValues, TheRequestTakesEveryRowAsShownAndOpensOnlyWhileTheBoxIsCheckedAndEnabled) {
    LoadedControls form;
    form.cmbPath(1).setText("  /w/a ");
    form.chkMakeDir(3).setValue(1);
    form.optDir(1).setValue(true);
    struct Case {
        int checked;
        bool enabled;
        bool opens;
    };
    for (const Case c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
        form.chkWindowOpen.setValue(c.checked);
        form.chkWindowOpen.setEnabled(c.enabled);
        const CreateRequest request = ReadCreateRequest(form);
        EXPECT_EQ(request.openFolders, c.opens) << c.checked << " " << c.enabled;
        ASSERT_EQ(request.rows.size(), 5u);
        EXPECT_EQ(request.rows[1].text, "  /w/a ");
        EXPECT_TRUE(request.rows[3].skipped);
        EXPECT_FALSE(request.rows[1].skipped);
        EXPECT_EQ(request.location, LocationChoice::Desktop);
    }
}

TEST(FormValues, TheNameOptionsFollowTheControls) {
    LoadedControls form;
    NameOptions first = ReadNameOptions(form);
    EXPECT_EQ(first.mode, NameMode::Date);
    EXPECT_EQ(first.separator, Separator::Hyphen);
    EXPECT_EQ(first.dayCount, "1");
    EXPECT_FALSE(first.numbers);

    form.OptDateTime(1).setValue(true);
    form.cmbSetDate.setListIndex(4);
    form.txtDate.setText("12");
    form.cmbDateFormat.setListIndex(3);
    form.cmbTimeFormat.setListIndex(1);
    form.cmbKugiri.setListIndex(1);
    form.chkKugiriHMS.setValue(1);
    form.chkAutoNum.setValue(1);
    form.txtAutoNum(1).setText("9");
    const NameOptions options = ReadNameOptions(form);
    EXPECT_EQ(options.mode, NameMode::DateTime);
    EXPECT_EQ(options.dateChoice, DateChoice::DaysAfter);
    EXPECT_EQ(options.dayCount, "12");
    EXPECT_EQ(options.dateLayout, DateLayout::ShortYearMonthDay);
    EXPECT_EQ(options.timeLayout, TimeLayout::HourMinute);
    EXPECT_EQ(options.separator, Separator::Underscore);
    EXPECT_EQ(options.separate, (SeparatorPlaces{false, true, false, false}));
    EXPECT_EQ(options.numbers, (NumberRange{"1", "9"}));

    // No separator selected names none.
    form.cmbKugiri.setListIndex(-1);
    EXPECT_EQ(ReadNameOptions(form).separator, Separator::None);
}

}  // namespace
}  // namespace tarvoline::test
