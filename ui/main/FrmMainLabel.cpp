#include "base/Text.h"
#include "engine/FolderLabel.h"
#include "engine/Messages.h"
#include "ui/main/FormValues.h"
#include "ui/main/FrmMain.h"

namespace tarvoline {

void FrmMain::wireLabel() {
    cmbLabel.onDropDown = [this] { cmbLabelDropDown(); };
    cmbLabel.onValidate = [this] { cmbLabelValidate(); };
}

// The current name mode's labels, the newest first, as the path rows offer their recent paths.
void FrmMain::cmbLabelDropDown() {
    const std::string text = cmbLabel.text();
    cmbLabel.clear();
    for (const std::string& label : recentLabels_[static_cast<std::size_t>(GetNameMode(*this))]) {
        if (!label.empty()) {
            cmbLabel.addItem(label);
        }
    }
    cmbLabel.setText(text);
}

// A label no folder name can hold is refused where it was typed; one that can becomes the
// newest of the current mode's labels.
void FrmMain::cmbLabelValidate() {
    const NameOptions options = ReadNameOptions(*this);
    if (const std::optional<LabelFault> fault = FindLabelFault(options, services_.engine.clock)) {
        services_.engine.messageBoxes.show(LabelFaultMessage(*fault));
        setFocus(cmbLabel);
        return;
    }
    if (!options.label.empty()) {
        AddRecentLabel(recentLabels_[static_cast<std::size_t>(GetNameMode(*this))], options.label);
    }
}

}  // namespace tarvoline
