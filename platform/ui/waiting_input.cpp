#include "platform/ui/waiting_input.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <utility>

namespace ui::detail {

bool isInput(int event) {
    switch (event) {
        case FL_PUSH:
        case FL_RELEASE:
        case FL_DRAG:
        case FL_MOVE:
        case FL_ENTER:
        case FL_LEAVE:
        case FL_MOUSEWHEEL:
        case FL_KEYBOARD:
        case FL_KEYUP:
        case FL_SHORTCUT:
        case FL_PASTE:
        case FL_DND_ENTER:
        case FL_DND_DRAG:
        case FL_DND_LEAVE:
        case FL_DND_RELEASE:
            return true;
        default:
            return false;
    }
}

int FormWindow::handle(int event) {
    if (waiting_ && isInput(event)) return 1;
    return Fl_Double_Window::handle(event);
}

void KeptKeys::keep(const Fl_Window& window) {
    const Fl_Widget* focus = Fl::focus();
    if (dynamic_cast<const Fl_Input*>(focus) == nullptr || focus->top_window() != &window) return;
    keys_.push_back({focus, Fl::event_key(), Fl::event_original_key(), Fl::event_state(),
                     std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()))});
}

void KeptKeys::handFirst(Fl_Window& window) {
    const Key key = std::move(keys_.front());
    keys_.pop_front();
    if (Fl::focus() != key.field || !key.field->active_r()) return;
    // FLTK's event state is the kept key's while its field takes it, and as it was afterwards.
    const int keysym = Fl::e_keysym;
    const int originalKeysym = Fl::e_original_keysym;
    const int state = Fl::e_state;
    char* const text = Fl::e_text;
    const int length = Fl::e_length;
    std::string typed = key.text;
    Fl::e_keysym = key.key;
    Fl::e_original_keysym = key.originalKey;
    Fl::e_state = key.state;
    Fl::e_text = typed.data();
    Fl::e_length = static_cast<int>(typed.size());
    Fl::compose_reset();
    Fl::handle_(FL_KEYBOARD, &window);
    Fl::e_keysym = keysym;
    Fl::e_original_keysym = originalKeysym;
    Fl::e_state = state;
    Fl::e_text = text;
    Fl::e_length = length;
}

}  // namespace ui::detail
