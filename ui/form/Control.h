#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvoline {

enum class ControlKind {
    Frame,
    Label,
    Button,
    CheckBox,
    OptionButton,
    ComboBox,
    TextBox,
    ListBox,
    DriveList,
    FolderList
};

// Place and size in twips (1/1440 inch), relative to the container.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// An empty family means the window's default font.
struct FontSpec {
    std::string family;
    double points = 0;
    int charset = 0;
};

// One control of a form model: the state a window shows, without any toolkit.
// Setters notify the change observers after every real change.
class Control {
  public:
    Control(ControlKind kind, std::string name, int index, const Control* container, Place place,
            std::string caption = {});
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Index within its control group, -1 for a control that belongs to no group.
    int index() const { return index_; }
    // The name a widget and a test find the control by: "cmbPath_3", "cmdExec".
    std::string objectName() const;
    // Nullptr for a control that stands directly in the window.
    const Control* container() const { return container_; }

    const Place& place() const { return place_; }
    void setTop(int top);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int tabIndex);
    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    // Called after every real change of the control's state: by its widget, and by anything of
    // the model that shows what the controls add up to. Observers are added and removed while
    // windows are put together or taken apart, never from inside a notification. The number
    // returned takes the observer away again.
    int addChangeObserver(std::function<void()> observer);
    void removeChangeObserver(int token);

    // Raised from outside: the focus arrives, or is about to leave for another control of the
    // same window. A Validate handler sends the focus back through Form::setFocus.
    std::function<void()> onGotFocus;
    std::function<void()> onValidate;
    void raiseGotFocus();
    void raiseValidate();

  protected:
    void changed();

  private:
    ControlKind kind_;
    std::string name_;
    int index_;
    const Control* container_;
    Place place_;
    int tabIndex_ = 0;
    FontSpec font_;
    bool enabled_ = true;
    bool visible_ = true;
    std::string caption_;
    std::vector<std::pair<int, std::function<void()>>> observers_;
    int nextToken_ = 0;
};

}  // namespace tarvoline
