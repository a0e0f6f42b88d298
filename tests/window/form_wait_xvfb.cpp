// A form's waits in a window: a wait asked for during another (by a timer's handler) starts its
// work only once the other's is done.

#include "platform/ui/form.hpp"
#include "platform/ui/mode.hpp"

#include <gtest/gtest.h>

#include <FL/Fl.H>

#include <atomic>
#include <functional>
#include <future>
#include <optional>

namespace window_tests {
namespace {

TEST(FormWait, AWaitDuringAnotherStartsItsWorkOnceTheOtherIsDone) {
    const ui::ScopedMode windowMode{ui::Mode::Window};
    ui::Form form({.caption = "Waits", .clientWidth = 2000, .clientHeight = 1000});
    form.show();
    std::promise<void> release;
    const std::future<void> released = release.get_future();
    std::atomic<bool> firstRunning = false;
    std::optional<bool> firstRunningAtSecond;
    struct Turn {
        std::function<void()> act;
        static void run(void* data) { static_cast<Turn*>(data)->act(); }
    };
    // The first work's end, asked for in the window's turns only.
    Turn releasing{[&] { release.set_value(); }};
    // During the first wait: a second one, the first work's end asked for meanwhile.
    Turn nested{[&] {
        Fl::add_timeout(0, Turn::run, &releasing);
        form.waitFor([&] { firstRunningAtSecond = firstRunning.load(); });
    }};
    Fl::add_timeout(0, Turn::run, &nested);
    form.waitFor([&] {
        firstRunning = true;
        released.wait();
        firstRunning = false;
    });
    EXPECT_EQ(firstRunningAtSecond, std::optional<bool>(false));
    Fl::remove_timeout(Turn::run, &nested);
    Fl::remove_timeout(Turn::run, &releasing);
    form.unload();
}

}  // namespace
}  // namespace window_tests
