#include <optional>

#include "base/Failure.h"
#include "base/Text.h"
#include "engine/Numbers.h"
#include "engine/chkFunction.h"
#include "services/Catalogue.h"
#include "ui/main/FrmMain.h"
#include "ui/main/MessageKinds.h"

namespace tarvoline {

namespace {

constexpr int kBackspace = 8;

std::optional<int> NumberIn(const TextBox& field) {
    try {
        return ReadInt16(field.text());
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// Runs a field's own rewrite of its text without running its change handling again.
void RewriteOwnText(TextBox& field, bool& selfChange, std::string text) {
    selfChange = true;
    field.setText(std::move(text));
    selfChange = false;
}

}  // namespace

void FrmMain::wireNumberFields() {
    txtDate.onKeyPress = [this](int& keyAscii) { NumberFieldKeyPress(keyAscii); };
    txtDate.onChange = [this] { NumberFieldChange(txtDate, txtDateChanging_); };
    for (int index = 0; index < 2; ++index) {
        TextBox& field = txtAutoNum(index);
        field.onKeyPress = [this](int& keyAscii) { NumberFieldKeyPress(keyAscii); };
        field.onChange = [this, index, &field] {
            NumberFieldChange(field, txtAutoNumChanging_[static_cast<std::size_t>(index)]);
        };
        field.onValidate = [this, index] { txtAutoNumValidate(index); };
    }
}

void FrmMain::NumberFieldKeyPress(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != kBackspace) {
        keyAscii = 0;
    }
}

void FrmMain::NumberFieldChange(TextBox& field, bool& selfChange) {
    if (selfChange) {
        return;
    }
    RewriteOwnText(field, selfChange, Trim(field.text()));
    if (IsDigitsOnly(Trim(field.text()))) {
        return;
    }
    services_.engine.messageBoxes.show(
        {MainWindowMessage::NotANumber, MessageText(MainWindowMessage::NotANumber)});
    RewriteOwnText(field, selfChange, {});
    setFocus(field);
}

void FrmMain::txtAutoNumValidate(int index) {
    TextBox& start = txtAutoNum(0);
    TextBox& end = txtAutoNum(1);
    if (end.text().empty()) {
        end.setText(start.text());
        return;
    }
    // An emptied start number has already been refused with its own message; with nothing to
    // compare, the focus simply moves on.
    const std::optional<int> a = NumberIn(start);
    const std::optional<int> b = NumberIn(end);
    if (!a || !b || *a <= *b) {
        return;
    }
    end.setText(start.text());
    if (index == 0) {
        services_.engine.messageBoxes.show(
            {MainWindowMessage::RangeBackwards,
             std::string(CatalogueText("ui/main", "firstAfterLast"))});
        setFocus(start);
    } else {
        services_.engine.messageBoxes.show(
            {MainWindowMessage::RangeBackwards,
             std::string(CatalogueText("ui/main", "lastBeforeFirst"))});
        setFocus(end);
    }
}

}  // namespace tarvoline
