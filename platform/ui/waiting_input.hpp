#pragma once
// The user's input to a form's window while the program waits: what counts as input, the window
// that drops the pointer's events FLTK sends it directly, and the keys typed and the pastes made
// into its fields, kept for them. Internal to the window layer.

#include "platform/ui/field_widgets.hpp"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>

#include <chrono>
#include <deque>
#include <string>

namespace ui::detail {

// Whether an event is the user's input to a window: the pointer's or the keyboard's, a paste, a
// drop.
[[nodiscard]] bool isInput(int event);

// A form's window. While its view waits, the pointer's events that FLTK sends to it directly,
// past the event dispatch (entering and moving as the focus comes back to the window), are dropped
// too: a text field would put up its own cursor over the wait cursor.
class FormWindow : public Fl_Double_Window {
  public:
    FormWindow(int x, int y, int width, int height, const bool& waiting)
        : Fl_Double_Window(x, y, width, height), waiting_(waiting) {}

    int handle(int event) override;

  private:
    const bool& waiting_;
};

// Keys typed and pastes made into a window's text fields while it could not take them, in the
// order the user gave them.
class KeptInput {
  public:
    // Keeps the key event FLTK is delivering, when the focus is a text field of the window. A
    // paste key keeps the paste in its place and asks for the clipboard's text at once. Whether
    // it kept it.
    bool keepKey(const Fl_Window& window);
    // Keeps a paste that arrived at a field: it fills the first paste kept for the field that
    // still waits for its text, else it is kept after the rest.
    void keepPaste(FieldInput& field, const std::string& text);
    [[nodiscard]] bool empty() const { return kept_.empty(); }
    void clear() { kept_.clear(); }
    // Hands the first key or paste to its field as the user's input, when the field still has the
    // focus and takes input (else it goes): the field's reaction runs before this returns. A paste
    // still waiting for the clipboard's text stays first, until its time to answer has passed:
    // whether the first one was handed or dropped.
    [[nodiscard]] bool handFirst(Fl_Window& window);

  private:
    struct Kept {
        Fl_Widget* field = nullptr;
        // A key as FLTK gave it; its text, or the paste's.
        int key = 0;
        int originalKey = 0;
        int state = 0;
        std::string text;
        // A paste: when it was asked for, and whether its text has arrived.
        bool paste = false;
        bool arrived = false;
        std::chrono::steady_clock::time_point asked{};
    };
    // Fills the first paste kept for the field that waits for its text: whether there was one.
    [[nodiscard]] bool fillPaste(const FieldInput& field, const std::string& text);
    // A paste for the field (its field is a FieldInput), its text arrived or asked for now.
    static Kept pasteFor(FieldInput& field, bool arrived);

    std::deque<Kept> kept_;
};

}  // namespace ui::detail
