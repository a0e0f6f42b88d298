#pragma once
// The user's pointer and keyboard on a shown FLTK window, as the window tests give them: finding a
// widget, a click at a point, a click on a tab's caption, text typed and keys pressed.

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <string>

namespace window_tests {

// The first widget below a group (depth first) that passes a test; null when none does.
Fl_Widget* findWidget(Fl_Group* group, const std::function<bool(Fl_Widget*)>& test);

// The button of the window so captioned; null when there is none.
Fl_Widget* buttonCaptioned(Fl_Group* group, const char* caption);

// A press and release of the left button at a point of the window.
void clickAt(Fl_Window* window, int x, int y);

// A click in the middle of a widget of the window.
void clickOn(Fl_Window* window, const Fl_Widget& widget);

// A click on the caption of the window's tab so labelled: whether there is one.
[[nodiscard]] bool clickTab(Fl_Window* window, const char* caption);

// Text typed at the keyboard, as one key event to the widget that has the focus.
void typeText(Fl_Window* window, const std::string& text);

// A key pressed in the window, as FLTK delivers it: Tab, Enter or the keypad's Enter, with Ctrl+
// and Shift+ before it as held; then what the key left to run once the focus has come to rest.
void press(Fl_Window* window, const std::string& keys);

// Ctrl+V pressed in the window, as FLTK delivers it to the widget that has the focus.
void pressPaste(Fl_Window* window);

// Moves the display's pointer to the middle of a widget of a shown window.
void pointAt(const Fl_Widget& widget);

}  // namespace window_tests
