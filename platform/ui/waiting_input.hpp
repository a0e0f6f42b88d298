#pragma once
// The user's input to a form's window while the program waits: what counts as input, the window
// that drops the pointer's events FLTK sends it directly, and the keys typed into its fields, kept
// for them. Internal to the window layer.

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>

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

// Keys typed into a window's text fields while it could not take them, in the order typed.
class KeptKeys {
  public:
    // Keeps the key event FLTK is delivering, when the focus is a text field of the window.
    void keep(const Fl_Window& window);
    [[nodiscard]] bool empty() const { return keys_.empty(); }
    void clear() { keys_.clear(); }
    // Hands the first key to its field as the key event it was, when the field still has the
    // focus and takes input (else the key goes): the field's reaction runs before this returns.
    void handFirst(Fl_Window& window);

  private:
    struct Key {
        const Fl_Widget* field;
        int key;
        int originalKey;
        int state;
        std::string text;
    };
    std::deque<Key> keys_;
};

}  // namespace ui::detail
