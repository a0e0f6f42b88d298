#pragma once
// For the window tests of the installer's waits: the server's catalogue held by another program,
// and the cursor the display shows.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class Fl_Window;
struct _XDisplay;

namespace window_tests {

// The server's catalogue held by another program: an exclusive transaction on its file through a
// connection of its own, from construction until release(), a minute at most.
class HeldCatalogue {
  public:
    explicit HeldCatalogue(const std::filesystem::path& master);
    ~HeldCatalogue();
    HeldCatalogue(const HeldCatalogue&) = delete;
    HeldCatalogue& operator=(const HeldCatalogue&) = delete;

    void release();

  private:
    void hold(const std::filesystem::path& master);

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
    std::thread holder_;  // last: it starts once the rest is made
};

// The cursor the display shows where the pointer is.
struct Cursor {
    int width = 0, height = 0, xhot = 0, yhot = 0;
    std::vector<unsigned long> pixels;
    bool operator==(const Cursor&) const = default;
};

[[nodiscard]] Cursor cursorShown();

// The cursors of a window ready for input, as the display draws them: the arrow and a text
// field's I-beam, each set for the look on the window under the pointer. (The wait cursor is
// animated: its pictures change as it is looked at.)
struct ReadyCursors {
    Cursor arrow;
    Cursor textBeam;

    [[nodiscard]] bool shown(const Cursor& cursor) const {
        return cursor == arrow || cursor == textBeam;
    }
};
[[nodiscard]] ReadyCursors readyCursors(Fl_Window& window);

// Whether FLTK has handled every event the display has sent so far; the display is asked first,
// so that what the test did before is answered.
[[nodiscard]] bool displayQuiet();

// A window of another program, over the screen at a place, taking the keyboard's focus while it is
// there; when it goes the focus goes back to where the pointer is.
class ForeignWindow {
  public:
    ForeignWindow(int x, int y, int width, int height);
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

  private:
    _XDisplay* display_;
    unsigned long window_;
};

// The clipboard owned by another program, which hands its text to whoever asks for it: the
// answer comes through the display some turns after the asking, as a desktop program's does.
class ForeignClipboard {
  public:
    explicit ForeignClipboard(std::string text);
    ~ForeignClipboard();
    ForeignClipboard(const ForeignClipboard&) = delete;
    ForeignClipboard& operator=(const ForeignClipboard&) = delete;

  private:
    void answer();

    std::string text_;
    _XDisplay* display_;
    unsigned long window_ = 0;
    int stop_[2] = {-1, -1};  // a pipe: written to stop the answering
    std::thread answering_;
};

// What the user does while the program runs, in FLTK's turns (a wait's, a box's, the test's own):
// each step is tried every turn until it says it is done, then the next; past the deadline
// nothing more is tried.
class UserSteps {
  public:
    using Step = std::function<bool()>;
    explicit UserSteps(std::vector<Step> steps,
                       std::chrono::seconds limit = std::chrono::seconds(60));
    ~UserSteps();
    UserSteps(const UserSteps&) = delete;
    UserSteps& operator=(const UserSteps&) = delete;

    [[nodiscard]] std::size_t done() const { return next_; }
    [[nodiscard]] bool finished() const { return next_ == steps_.size(); }

  private:
    static void turn(void* data);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

// Takes FLTK's turns until the test holds or the deadline passes: whether it held.
[[nodiscard]] bool turnUntil(const std::function<bool()>& test,
                             std::chrono::seconds limit = std::chrono::seconds(60));

}  // namespace window_tests
