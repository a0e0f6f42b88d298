/*
 * Offers each paste to the window before the field inserts it, tells the window when the focus
 * moves to another of its widgets, and can replay a kept paste later by pointing FLTK's event text
 * at it for the moment the field handles it. The combo box is a sunken group: the field fills its
 * inner area but for a fixed-width list button at the right.
 */
#include "platform/ui/field_widgets.hpp"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace ui::detail {
namespace {

constexpr int kListButtonWidth = 20;  // pixels

// The combo box's list button: a raised box with a triangle pointing down.
class ListButton : public Fl_Menu_Button {
  public:
    ListButton(int x, int y, int width, int height) : Fl_Menu_Button(x, y, width, height) {
        box(FL_UP_BOX);
    }

    void draw() override {
        draw_box(FL_UP_BOX, color());
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        const int cx = x() + w() / 2;
        const int cy = y() + h() / 2;
        // A triangle 10 pixels wide and 6 tall, centred on the button, its point down.
        fl_polygon(cx - 5, cy - 3, cx + 5, cy - 3, cx, cy + 3);
        if (Fl::focus() == this) draw_focus();
    }
};

}  // namespace

int FieldInput::handle(int event) {
    // A paste the callback keeps returns 1, so Fl_Input never inserts it. Without a callback, or
    // when it declines, the field takes the paste at once.
    if (event == FL_PASTE && pasteArrived &&
        pasteArrived(*this,
                     std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())))) {
        return 1;
    }
    const int handled = Fl_Input::handle(event);
    const Fl_Widget* now = Fl::focus();
    // The focus is read after the base handler has run, once FLTK has moved it. No focus, or a
    // widget of another window, counts as not leaving.
    if (event == FL_UNFOCUS && left && now != nullptr && now->top_window() == top_window()) {
        left();
    }
    return handled;
}

void FieldInput::takePaste(const std::string& text) {
    // FLTK's event text is the paste's while the field takes it, and as it was afterwards.
    char* const eventText = Fl::e_text;
    const int length = Fl::e_length;
    // Fl::e_text is a non-const char pointer, so it is pointed at a local copy rather than at the
    // caller's const text.
    std::string pasted = text;
    Fl::e_text = pasted.data();
    Fl::e_length = static_cast<int>(pasted.size());
    Fl_Input::handle(FL_PASTE);
    Fl::e_text = eventText;
    Fl::e_length = length;
}

ComboField::ComboField(int x, int y, int width, int height) : Fl_Group(x, y, width, height) {
    box(FL_DOWN_BOX);
    // The inner area is the box minus its frame. With a 2-pixel frame on each side and width 200,
    // innerW is 196: the field is 176 wide and the button starts at innerX + 176.
    const int innerX = x + Fl::box_dx(box());
    const int innerY = y + Fl::box_dy(box());
    const int innerW = width - Fl::box_dw(box());
    const int innerH = height - Fl::box_dh(box());
    input_ = new FieldInput(innerX, innerY, innerW - kListButtonWidth, innerH);
    input_->box(FL_FLAT_BOX);
    list_ = new ListButton(innerX + innerW - kListButtonWidth, innerY, kListButtonWidth, innerH);
    // Closes the group, so widgets created after this one are not added to it.
    end();
}

}  // namespace ui::detail
