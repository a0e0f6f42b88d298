/*
 * While a form waits, its window swallows every input event through the shared waiting flag. Keys
 * and pastes aimed at the window's text fields are queued in a deque and later replayed one at a
 * time by handFirst. A paste key queues a placeholder and asks for the clipboard. When the text
 * arrives through keepPaste, it fills the oldest placeholder of that field. A replayed key goes
 * through FLTK's dispatch with the event globals set to the kept values for that call only.
 */
#include "platform/ui/waiting_input.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <algorithm>
#include <utility>

namespace ui::detail {
namespace {

// How long a kept paste waits for the clipboard's owner to answer before it goes.
constexpr std::chrono::seconds kPasteAnswer{5};

// Whether the key event is one a text field takes as a paste: Ctrl+V or Shift+Insert.
bool isPasteKey() {
    const int key = Fl::event_key();
    // Alt or Meta rules a key out. Ctrl+V counts with Shift held too, but Shift+Insert only
    // without Ctrl.
    if (Fl::event_state(FL_ALT | FL_META)) return false;
    return (key == 'v' && Fl::event_state(FL_CTRL)) ||
           (key == FL_Insert && Fl::event_state(FL_SHIFT) && !Fl::event_state(FL_CTRL));
}

}  // namespace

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
    // The flag is a reference, so a change of the view's waiting state takes effect here at once.
    if (waiting_ && isInput(event)) return 1;
    return Fl_Double_Window::handle(event);
}

bool KeptInput::keepKey(const Fl_Window& window) {
    Fl_Widget* focus = Fl::focus();
    // Only an Fl_Input of this window keeps the key. Otherwise the caller gets false and must deal
    // with the event itself.
    if (dynamic_cast<const Fl_Input*>(focus) == nullptr || focus->top_window() != &window) {
        return false;
    }
    auto* field = dynamic_cast<FieldInput*>(focus);
    if (field != nullptr && isPasteKey()) {
        // The placeholder is queued before the clipboard is asked for, so the paste holds the
        // place where the key was typed even when its text arrives at once.
        kept_.push_back(pasteFor(*field, false));
        // The clipboard's text is the one of the moment the key was typed; it may arrive at once.
        Fl::paste(*field, 1);
        return true;
    }
    Kept key;
    key.field = focus;
    key.key = Fl::event_key();
    key.originalKey = Fl::event_original_key();
    key.state = Fl::event_state();
    key.text = std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
    kept_.push_back(std::move(key));
    return true;
}

KeptInput::Kept KeptInput::pasteFor(FieldInput& field, bool arrived) {
    Kept paste;
    paste.field = &field;
    paste.paste = true;
    paste.arrived = arrived;
    paste.asked = std::chrono::steady_clock::now();
    return paste;
}

bool KeptInput::fillPaste(const FieldInput& field, const std::string& text) {
    // The oldest waiting paste of the field is filled first, so two Ctrl+V in a row get their
    // texts in the order they arrive.
    const auto waiting = std::find_if(kept_.begin(), kept_.end(), [&field](const Kept& kept) {
        return kept.paste && !kept.arrived && kept.field == &field;
    });
    if (waiting == kept_.end()) return false;
    waiting->text = text;
    waiting->arrived = true;
    return true;
}

void KeptInput::keepPaste(FieldInput& field, const std::string& text) {
    if (fillPaste(field, text)) return;
    // A paste with no placeholder waiting for it is queued as already arrived, after everything
    // else.
    Kept paste = pasteFor(field, true);
    paste.text = text;
    kept_.push_back(std::move(paste));
}

bool KeptInput::handFirst(Fl_Window& window) {
    // Precondition: the queue is not empty, as front() on an empty deque is undefined. Callers
    // check empty() first.
    Kept& first = kept_.front();
    if (first.paste && !first.arrived &&
        std::chrono::steady_clock::now() - first.asked < kPasteAnswer) {
        return false;
    }
    // Moved out before pop_front destroys the element.
    const Kept kept = std::move(first);
    kept_.pop_front();
    // A key or paste whose field lost the focus or is inactive is dropped, yet true is returned,
    // because the queue still moved on.
    if (Fl::focus() != kept.field || !kept.field->active_r()) return true;
    if (kept.paste) {
        if (kept.arrived) static_cast<FieldInput*>(kept.field)->takePaste(kept.text);
        return true;
    }
    // FLTK's event state is the kept key's while its field takes it, and as it was afterwards.
    const int keysym = Fl::e_keysym;
    const int originalKeysym = Fl::e_original_keysym;
    const int state = Fl::e_state;
    char* const text = Fl::e_text;
    const int length = Fl::e_length;
    std::string typed = kept.text;
    Fl::e_keysym = kept.key;
    Fl::e_original_keysym = kept.originalKey;
    Fl::e_state = kept.state;
    Fl::e_text = typed.data();
    Fl::e_length = static_cast<int>(typed.size());
    // Clears any half-typed compose sequence so it does not combine with the replayed key.
    Fl::compose_reset();
    // Dispatched through the window as a real key event, so shortcuts and Tab navigation apply as
    // they would to a live key.
    Fl::handle_(FL_KEYBOARD, &window);
    Fl::e_keysym = keysym;
    Fl::e_original_keysym = originalKeysym;
    Fl::e_state = state;
    Fl::e_text = text;
    Fl::e_length = length;
    return true;
}

}  // namespace ui::detail
