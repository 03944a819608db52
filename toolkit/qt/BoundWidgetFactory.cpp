#include "toolkit/qt/BoundWidgetFactory.h"

#include <stdexcept>

#include "toolkit/qt/ButtonWidget.h"
#include "toolkit/qt/CheckBoxWidget.h"
#include "toolkit/qt/ComboBoxWidget.h"
#include "toolkit/qt/DriveListWidget.h"
#include "toolkit/qt/FolderListWidget.h"
#include "toolkit/qt/FrameWidget.h"
#include "toolkit/qt/LabelWidget.h"
#include "toolkit/qt/ListBoxWidget.h"
#include "toolkit/qt/OptionButtonWidget.h"
#include "toolkit/qt/TextBoxWidget.h"

namespace tarvoline {

BoundWidget& CreateBoundWidget(Control& control, FormSession& session, QWidget& parent) {
    switch (control.kind()) {
        case ControlKind::Frame:
            return *new FrameWidget(static_cast<Frame&>(control), parent);
        case ControlKind::Label:
            return *new LabelWidget(static_cast<Label&>(control), parent);
        case ControlKind::Button:
            return *new ButtonWidget(static_cast<Button&>(control), session, parent);
        case ControlKind::CheckBox:
            return *new CheckBoxWidget(static_cast<CheckBox&>(control), session, parent);
        case ControlKind::OptionButton:
            return *new OptionButtonWidget(static_cast<OptionButton&>(control), session, parent);
        case ControlKind::ComboBox:
            return *new ComboBoxWidget(static_cast<ComboBox&>(control), session, parent);
        case ControlKind::TextBox:
            return *new TextBoxWidget(static_cast<TextBox&>(control), session, parent);
        case ControlKind::ListBox:
            return *new ListBoxWidget(static_cast<ListBox&>(control), parent);
        case ControlKind::DriveList:
            return *new DriveListWidget(static_cast<DriveList&>(control), session, parent);
        case ControlKind::FolderList:
            return *new FolderListWidget(static_cast<FolderList&>(control), session, parent);
    }
    throw std::logic_error("no widget for control " + control.objectName());
}

}  // namespace tarvoline
