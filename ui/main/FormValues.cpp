#include "ui/main/FormValues.h"

#include "base/Text.h"

namespace tarvoline {

NameMode GetNameMode(const FrmMainControls& form) {
    return !form.OptDateTime(0).value() && form.OptDateTime(1).value() ? NameMode::DateTime
                                                                       : NameMode::Date;
}

LocationChoice GetLocationChoice(const FrmMainControls& form) {
    return !form.optDir(0).value() && form.optDir(1).value() ? LocationChoice::Desktop
                                                             : LocationChoice::Specified;
}

NameOptions ReadNameOptions(const FrmMainControls& form) {
    NameOptions options;
    // The time goes into the name while its button is selected, whatever the other shows.
    options.mode = form.OptDateTime(1).value() ? NameMode::DateTime : NameMode::Date;
    options.dateChoice = static_cast<DateChoice>(form.cmbSetDate.listIndex());
    options.dayCount = form.txtDate.text();
    options.dateLayout = static_cast<DateLayout>(form.cmbDateFormat.listIndex());
    options.timeLayout = static_cast<TimeLayout>(form.cmbTimeFormat.listIndex());
    const int separator = form.cmbKugiri.listIndex();
    options.separator = separator >= 0 && separator < kSeparatorCount
                            ? static_cast<Separator>(separator)
                            : Separator::None;
    options.separate = {form.chkKugiriYMD.checked(), form.chkKugiriHMS.checked(),
                        form.chkKugiriDT.checked(), form.chkKugiriAutoNum.checked()};
    if (form.chkAutoNum.checked()) {
        options.numbers = NumberRange{form.txtAutoNum(0).text(), form.txtAutoNum(1).text()};
    }
    options.label = Trim(form.cmbLabel.text());
    return options;
}

CreateRequest ReadCreateRequest(const FrmMainControls& form) {
    CreateRequest request;
    request.name = ReadNameOptions(form);
    request.location = GetLocationChoice(form);
    for (int row = 0; row < FrmMainControls::kRowCount; ++row) {
        request.rows.push_back({form.cmbPath(row).text(), form.chkMakeDir(row).checked()});
    }
    request.openFolders = form.chkWindowOpen.checked() && form.chkWindowOpen.enabled();
    return request;
}

}  // namespace tarvoline
