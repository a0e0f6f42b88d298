/*
 * Fakes pointer and keyboard input to FLTK windows without the X server. Each function sets Fl's
 * current-event fields and passes the event to Fl::handle, so widgets react as they would to the
 * display. Only pointAt moves the real pointer. findWidget's depth-first walk of the widget tree
 * is what buttonCaptioned and clickTab use to locate their targets.
 */
#include "tests/window/window_input.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Tabs.H>
#include <FL/x.H>

#include <cstring>

namespace window_tests {

// Each child is tested before its own children, so a matching group wins over anything inside it.
Fl_Widget* findWidget(Fl_Group* group, const std::function<bool(Fl_Widget*)>& test) {
    for (int i = 0; i < group->children(); ++i) {
        Fl_Widget* child = group->child(i);
        if (test(child)) return child;
        if (Fl_Group* inner = child->as_group()) {
            if (Fl_Widget* found = findWidget(inner, test)) return found;
        }
    }
    return nullptr;
}

Fl_Widget* buttonCaptioned(Fl_Group* group, const char* caption) {
    return findWidget(group, [caption](Fl_Widget* w) {
        // dynamic_cast also accepts Fl_Button subclasses. A null label is rejected before strcmp.
        return dynamic_cast<Fl_Button*>(w) && w->label() && std::strcmp(w->label(), caption) == 0;
    });
}

void clickAt(Fl_Window* window, int x, int y) {
    Fl::e_x = x;
    Fl::e_y = y;
    // Root coordinates are the window's screen position plus the point within the window.
    Fl::e_x_root = window->x_root() + x;
    Fl::e_y_root = window->y_root() + y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::handle(FL_PUSH, window);
    // The button state is cleared before release, as it would be after a real release.
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, window);
}

void clickOn(Fl_Window* window, const Fl_Widget& widget) {
    clickAt(window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
}

bool clickTab(Fl_Window* window, const char* caption) {
    auto* tabs = static_cast<Fl_Tabs*>(
        findWidget(window, [](Fl_Widget* w) { return dynamic_cast<Fl_Tabs*>(w) != nullptr; }));
    if (!tabs) return false;
    // The tab positions are found by probing every 4 pixels along the bar, 5 pixels below its top.
    // For a bar at x=10 that is 300 wide, the probes are at 12, 16, …, 308.
    for (int x = tabs->x() + 2; x < tabs->x() + tabs->w(); x += 4) {
        const Fl_Widget* tab = tabs->which(x, tabs->y() + 5);
        if (tab && tab->label() && std::strcmp(tab->label(), caption) == 0) {
            clickAt(window, x, tabs->y() + 5);
            return true;
        }
    }
    return false;
}

void typeText(Fl_Window* window, const std::string& text) {
    // e_text takes a writable char*, and the copy lives until handle() returns.
    std::string typed = text;
    Fl::e_text = typed.data();
    Fl::e_length = static_cast<int>(typed.size());
    // A plain key, so text widgets insert e_text.
    Fl::e_keysym = 'x';
    Fl::e_state = 0;
    Fl::handle(FL_KEYBOARD, window);
}

void press(Fl_Window* window, const std::string& keys) {
    const bool enter = keys.ends_with("Enter");
    // "KP_Enter" also ends with "Enter", so it is tested first and still sends "\r". Any key that
    // does not end in Enter is taken as Tab, for example "Ctrl+Shift+Tab".
    Fl::e_keysym = keys.ends_with("KP_Enter") ? FL_KP_Enter : enter ? FL_Enter : FL_Tab;
    Fl::e_state = (keys.find("Ctrl+") != std::string::npos ? FL_CTRL : 0) |
                  (keys.find("Shift+") != std::string::npos ? FL_SHIFT : 0);
    Fl::e_text = const_cast<char*>(enter ? "\r" : "");
    Fl::e_length = enter ? 1 : 0;
    Fl::handle(FL_KEYBOARD, window);
    // Runs what the key left pending, such as callbacks, before returning.
    Fl::check();
}

void pressPaste(Fl_Window* window) {
    char typed[] = "\x16";  // what X types for Ctrl+V
    Fl::e_text = typed;
    Fl::e_length = 1;
    Fl::e_keysym = 'v';
    Fl::e_original_keysym = 'v';
    Fl::e_state = FL_CTRL;
    Fl::handle(FL_KEYBOARD, window);
    Fl::e_state = 0;
}

void pointAt(const Fl_Widget& widget) {
    const Fl_Window* window = widget.top_window();
    // Moves the pointer to the widget's middle, given in the window's coordinates. XSync waits
    // until the move is done.
    XWarpPointer(fl_display, 0, fl_xid(window), 0, 0, 0, 0, widget.x() + widget.w() / 2,
                 widget.y() + widget.h() / 2);
    XSync(fl_display, False);
}

}  // namespace window_tests
