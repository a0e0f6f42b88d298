/*
 * Lets window tests act as other programs and as the user, then wait for the program under test to
 * react. HeldCatalogue keeps an exclusive transaction open on the catalogue file from its own
 * thread. ForeignWindow and ForeignClipboard each open a second display connection, so the X
 * server treats them as another client: one covers the screen and takes the focus, the other owns
 * the clipboard and answers requests from a thread. cursorShown, readyCursors and displayQuiet
 * read back what the display is showing. UserSteps and turnUntil both run inside FLTK's own
 * waiting, in steps of kTurn.
 */
#include "tests/window/waiting.hpp"

#include "platform/ado/sqlite_file.hpp"

// GoogleTest before the X headers, which define None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <exception>
#include <utility>

namespace window_tests {

HeldCatalogue::HeldCatalogue(const std::filesystem::path& master)
    : holder_([this, master] { hold(master); }) {
    // The constructor blocks until hold() sets held_, which happens once the transaction has begun
    // or has failed. So a test never starts before the catalogue is locked.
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
        // EXCLUSIVE takes the lock at BEGIN rather than at the first write, so other connections
        // are shut out from this point.
        file.run("BEGIN EXCLUSIVE");
        std::unique_lock lock(mutex_);
        held_ = true;
        changed_.notify_all();
        // The predicate covers a release() that came before this wait. After one minute the wait
        // ends and the transaction commits anyway.
        changed_.wait_for(lock, std::chrono::minutes(1), [this] { return released_; });
        lock.unlock();
        file.run("COMMIT");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "holding the catalogue: " << e.what();
        const std::lock_guard lock(mutex_);
        // held_ is set even on failure, so the constructor does not wait forever; the failure is
        // reported through the test instead.
        held_ = true;
        changed_.notify_all();
    }
}

Cursor cursorShown() {
    XFixesCursorImage* image = XFixesGetCursorImage(fl_display);
    // When XFixes gives no image, a default all-zero Cursor is returned.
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
        // XSync makes sure the server has applied the cursor before it is read back.
        XSync(fl_display, False);
        return cursorShown();
    };
    ReadyCursors ready{look(FL_CURSOR_ARROW), look(FL_CURSOR_INSERT)};
    // Resets the window to the default cursor, so neither probed cursor stays set.
    window.cursor(FL_CURSOR_DEFAULT);
    XSync(fl_display, False);
    return ready;
}

bool displayQuiet() {
    XSync(fl_display, False);
    // XSync waits until the server has answered every earlier request, so any events those
    // requests caused are already queued. None pending means FLTK has read them all.
    return XPending(fl_display) == 0;
}

ForeignWindow::ForeignWindow(int x, int y, int width, int height)
    : display_(XOpenDisplay(nullptr)), window_(0) {
    if (display_ == nullptr) {
        ADD_FAILURE() << "a second connection to the display";
        return;
    }
    XSetWindowAttributes attributes{};
    // override_redirect keeps the window manager from moving or decorating it, so it lands exactly
    // at x, y.
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    window_ = XCreateWindow(display_, RootWindow(display_, DefaultScreen(display_)), x, y,
                            static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                            CopyFromParent, InputOutput, CopyFromParent,
                            CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display_, window_);
    XSync(display_, False);
    // RevertToPointerRoot decides where the focus goes when this window is destroyed.
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

ForeignWindow::~ForeignWindow() {
    if (display_ == nullptr) return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

ForeignClipboard::ForeignClipboard(std::string text)
    : text_(std::move(text)), display_(XOpenDisplay(nullptr)) {
    // On failure no thread is started, so the destructor skips the join and only closes what was
    // opened.
    if (display_ == nullptr || pipe(stop_) != 0) {
        ADD_FAILURE() << "another program's connection to the display";
        return;
    }
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    // Owning CLIPBOARD makes the program's paste requests arrive here as SelectionRequest events.
    XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), window_, CurrentTime);
    XSync(display_, False);
    answering_ = std::thread([this] { answer(); });
}

ForeignClipboard::~ForeignClipboard() {
    if (answering_.joinable()) {
        const char stop = 0;
        // One byte on the pipe wakes answer() from poll, so the thread ends before the display is
        // closed.
        EXPECT_EQ(write(stop_[1], &stop, 1), 1);
        answering_.join();
    }
    // An end is -1 when pipe() never succeeded.
    for (int end : stop_) {
        if (end >= 0) close(end);
    }
    if (display_ == nullptr) return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

// Answers every request for the clipboard: the kinds of text it offers, or the text itself.
void ForeignClipboard::answer() {
    const Atom targets = XInternAtom(display_, "TARGETS", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    // The first entry is the X socket; the second is the stop pipe's read end.
    pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {stop_[0], POLLIN, 0}};
    while (true) {
        // Events Xlib has already read are drained first, because poll only sees new bytes on the
        // socket.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != SelectionRequest) continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XSelectionEvent reply{};
            reply.type = SelectionNotify;
            reply.display = display_;
            reply.requestor = request.requestor;
            reply.selection = request.selection;
            reply.target = request.target;
            reply.property = request.property;
            reply.time = request.time;
            if (request.target == targets) {
                const Atom offered[] = {utf8, XA_STRING};
                // TARGETS is answered with two 32-bit atoms: the kinds of text offered.
                XChangeProperty(display_, request.requestor, request.property, XA_ATOM, 32,
                                PropModeReplace, reinterpret_cast<const unsigned char*>(offered),
                                2);
            } else if (request.target == utf8 || request.target == XA_STRING) {
                XChangeProperty(display_, request.requestor, request.property, request.target, 8,
                                PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text_.data()),
                                static_cast<int>(text_.size()));
            } else {
                // A None property tells the requestor the conversion was refused.
                reply.property = None;
            }
            XSendEvent(display_, request.requestor, False, NoEventMask,
                       reinterpret_cast<XEvent*>(&reply));
            XFlush(display_);
        }
        // A poll interrupted by a signal (EINTR) loops again; any other error ends the thread.
        if (poll(watched, 2, -1) < 0 && errno != EINTR) return;
        if ((watched[1].revents & POLLIN) != 0) return;
    }
}

namespace {
constexpr double kTurn = 0.05;  // seconds between the user's looks
}  // namespace

UserSteps::UserSteps(std::vector<Step> steps, std::chrono::seconds limit)
    : steps_(std::move(steps)), deadline_(std::chrono::steady_clock::now() + limit) {
    // The first turn comes after kTurn seconds and runs only while FLTK is waiting on events.
    Fl::add_timeout(kTurn, turn, this);
}

UserSteps::~UserSteps() {
    // Keeps the timeout from firing on a destroyed object.
    Fl::remove_timeout(turn, this);
}

void UserSteps::turn(void* data) {
    auto& user = *static_cast<UserSteps*>(data);
    // Once finished or past the deadline, the timeout is not renewed. The finished check also
    // keeps next_ within steps_.
    if (user.finished() || std::chrono::steady_clock::now() > user.deadline_) return;
    // A step that returns false stays current. For example, if step 0 returns false, false, true,
    // then next_ becomes 1 on the third turn, about 0.15 s in.
    if (user.steps_[user.next_]()) ++user.next_;
    Fl::repeat_timeout(kTurn, turn, data);
}

bool turnUntil(const std::function<bool()>& test, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The test is checked before the first wait, so a test that already holds returns true at
    // once.
    while (!test()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Each wait handles events and timeouts, UserSteps among them, for up to kTurn seconds.
        Fl::wait(kTurn);
    }
    return true;
}

}  // namespace window_tests
