#include "tests/window/waiting.hpp"

#include "platform/ado/sqlite_file.hpp"

// GoogleTest before the X headers, which define None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <exception>
#include <utility>

namespace window_tests {

HeldCatalogue::HeldCatalogue(const std::filesystem::path& master)
    : holder_([this, master] { hold(master); }) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return held_; });
}

HeldCatalogue::~HeldCatalogue() {
    release();
    holder_.join();
}

void HeldCatalogue::release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

void HeldCatalogue::hold(const std::filesystem::path& master) {
    try {
        ado::sqlite::File file(master, ado::sqlite::File::Mode::ReadWrite);
        file.run("BEGIN EXCLUSIVE");
        std::unique_lock lock(mutex_);
        held_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::minutes(1), [this] { return released_; });
        lock.unlock();
        file.run("COMMIT");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "holding the catalogue: " << e.what();
        const std::lock_guard lock(mutex_);
        held_ = true;
        changed_.notify_all();
    }
}

Cursor cursorShown() {
    XFixesCursorImage* image = XFixesGetCursorImage(fl_display);
    if (image == nullptr) return {};
    Cursor shown{
        image->width, image->height, image->xhot, image->yhot,
        std::vector<unsigned long>(image->pixels, image->pixels + image->width * image->height)};
    XFree(image);
    return shown;
}

ReadyCursors readyCursors(Fl_Window& window) {
    const auto look = [&window](Fl_Cursor cursor) {
        window.cursor(cursor);
        XSync(fl_display, False);
        return cursorShown();
    };
    ReadyCursors ready{look(FL_CURSOR_ARROW), look(FL_CURSOR_INSERT)};
    window.cursor(FL_CURSOR_DEFAULT);
    XSync(fl_display, False);
    return ready;
}

bool displayQuiet() {
    XSync(fl_display, False);
    return XPending(fl_display) == 0;
}

ForeignWindow::ForeignWindow(int x, int y, int width, int height)
    : display_(XOpenDisplay(nullptr)), window_(0) {
    if (display_ == nullptr) {
        ADD_FAILURE() << "a second connection to the display";
        return;
    }
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    window_ = XCreateWindow(display_, RootWindow(display_, DefaultScreen(display_)), x, y,
                            static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                            CopyFromParent, InputOutput, CopyFromParent,
                            CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display_, window_);
    XSync(display_, False);
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

ForeignWindow::~ForeignWindow() {
    if (display_ == nullptr) return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

namespace {
constexpr double kTurn = 0.05;  // seconds between the user's looks
}  // namespace

UserSteps::UserSteps(std::vector<Step> steps, std::chrono::seconds limit)
    : steps_(std::move(steps)), deadline_(std::chrono::steady_clock::now() + limit) {
    Fl::add_timeout(kTurn, turn, this);
}

UserSteps::~UserSteps() {
    Fl::remove_timeout(turn, this);
}

void UserSteps::turn(void* data) {
    auto& user = *static_cast<UserSteps*>(data);
    if (user.finished() || std::chrono::steady_clock::now() > user.deadline_) return;
    if (user.steps_[user.next_]()) ++user.next_;
    Fl::repeat_timeout(kTurn, turn, data);
}

bool turnUntil(const std::function<bool()>& test, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!test()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Fl::wait(kTurn);
    }
    return true;
}

}  // namespace window_tests
