#include "toolkit/win32/BoundControlFactory.h"

#include <stdexcept>

#include "toolkit/win32/ButtonControls.h"
#include "toolkit/win32/PickerControls.h"
#include "toolkit/win32/StaticControls.h"
#include "toolkit/win32/TextControls.h"

namespace tarvoline {

std::unique_ptr<BoundControl> CreateBoundControl(Control& control, ControlHost& host,
                                                 OptionButtonControl* previousOption) {
    switch (control.kind()) {
        case ControlKind::Frame:
            return std::make_unique<FrameControl>(static_cast<Frame&>(control), host);
        case ControlKind::Label:
            return std::make_unique<LabelControl>(static_cast<Label&>(control), host);
        case ControlKind::Button:
            return std::make_unique<ButtonControl>(static_cast<Button&>(control), host);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBoxControl>(static_cast<CheckBox&>(control), host);
        case ControlKind::OptionButton:
            return std::make_unique<OptionButtonControl>(static_cast<OptionButton&>(control), host,
                                                         previousOption);
        case ControlKind::ComboBox:
            return std::make_unique<ComboBoxControl>(static_cast<ComboBox&>(control), host);
        case ControlKind::TextBox:
            return std::make_unique<TextBoxControl>(static_cast<TextBox&>(control), host);
        case ControlKind::ListBox:
            return std::make_unique<ListBoxControl>(static_cast<ListBox&>(control), host);
        case ControlKind::DriveList:
            return std::make_unique<DriveListControl>(static_cast<DriveList&>(control), host);
        case ControlKind::FolderList:
            return std::make_unique<FolderListControl>(static_cast<FolderList&>(control), host);
    }
    throw std::logic_error("no child window for control " + control.objectName());
}

}  // namespace tarvoline
