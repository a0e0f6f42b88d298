#pragma once
// The text fields of a form's window: a line field, and the editable combo box made of one and
// the button that drops its list down. FLTK hands a paste straight to the field that asked for it,
// past the event dispatch; these fields offer it to their window first, which keeps it while it
// waits. Internal to the window layer.

#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>

#include <functional>
#include <string>

namespace ui::detail {

class FieldInput : public Fl_Input {
  public:
    using Fl_Input::Fl_Input;

    // Told when the keyboard focus has left the field for another widget of its window (not for
    // another window, such as a message box, nor for nothing when the window closes).
    std::function<void()> left;
    // Offered a paste as it arrives: whether the window keeps it for later.
    std::function<bool(FieldInput&, const std::string&)> pasteArrived;

    int handle(int event) override;
    // Takes a paste now, as the user's input: the field's reaction runs before this returns.
    void takePaste(const std::string& text);
};

// An editable combo box: the field, and a narrow button at its right that drops the list down.
class ComboField : public Fl_Group {
  public:
    ComboField(int x, int y, int width, int height);

    [[nodiscard]] FieldInput* input() const { return input_; }
    [[nodiscard]] Fl_Menu_Button* menubutton() const { return list_; }

  private:
    FieldInput* input_;
    Fl_Menu_Button* list_;
};

}  // namespace ui::detail
