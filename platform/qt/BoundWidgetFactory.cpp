#include "platform/qt/BoundWidgetFactory.h"

#include <stdexcept>

#include "platform/qt/ButtonWidget.h"
#include "platform/qt/CheckBoxWidget.h"
#include "platform/qt/ComboBoxWidget.h"
#include "platform/qt/DriveListWidget.h"
#include "platform/qt/FolderListWidget.h"
#include "platform/qt/FrameWidget.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/ListBoxWidget.h"
#include "platform/qt/OptionButtonWidget.h"
#include "platform/qt/TextBoxWidget.h"

namespace tarvoline {

BoundWidget& CreateBoundWidget(Control& control, ModelCalls& calls, QWidget& parent) {
    switch (control.kind()) {
        case ControlKind::Frame:
            return *new FrameWidget(static_cast<Frame&>(control), parent);
        case ControlKind::Label:
            return *new LabelWidget(static_cast<Label&>(control), parent);
        case ControlKind::Button:
            return *new ButtonWidget(static_cast<Button&>(control), calls, parent);
        case ControlKind::CheckBox:
            return *new CheckBoxWidget(static_cast<CheckBox&>(control), calls, parent);
        case ControlKind::OptionButton:
            return *new OptionButtonWidget(static_cast<OptionButton&>(control), calls, parent);
        case ControlKind::ComboBox:
            return *new ComboBoxWidget(static_cast<ComboBox&>(control), calls, parent);
        case ControlKind::TextBox:
            return *new TextBoxWidget(static_cast<TextBox&>(control), calls, parent);
        case ControlKind::ListBox:
            return *new ListBoxWidget(static_cast<ListBox&>(control), parent);
        case ControlKind::DriveList:
            return *new DriveListWidget(static_cast<DriveList&>(control), calls, parent);
        case ControlKind::FolderList:
            return *new FolderListWidget(static_cast<FolderList&>(control), calls, parent);
    }
    throw std::logic_error("no widget for control " + control.objectName());
}

}  // namespace tarvoline
