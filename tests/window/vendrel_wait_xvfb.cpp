// The installer's window while it waits for the server: drawn, with the wait cursor, the user's
// input dropped, and a close asked for meanwhile done once the reaction has ended.

#include "installer/form1/form1.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/mode.hpp"
#include "tests/support/demo_server.hpp"
#include "tests/support/temporary_directory.hpp"
#include "tests/window/screenshot.hpp"
#include "tests/window/waiting.hpp"
#include "tests/window/window_input.hpp"

// GoogleTest before the X headers, which define None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace window_tests {
namespace {

namespace fs = std::filesystem;

const std::string kRestored = "База данных Virsel_Demo была успешно восстановлена на сервере Srv1!";
// Asks the window to close, as a window manager's close button does, and waits until the display
// has sent the request back.
void closeWindow(Fl_Window* window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = fl_xid(window);
    event.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(fl_display, fl_xid(window), False, NoEventMask, &event);
    XSync(fl_display, False);
}

// The installer's window over the demonstration server, shown and past its server check.
class VendrelWaiting : public ::testing::Test {
  protected:
    void SetUp() override {
        form1.form.show();
        form1.Text1.setText("Srv1");
        form1.Command5.click();
        settle();
        window = Fl::first_window();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { form1.form.unload(); }

    // Clicks a button of the window; its reaction runs before this returns.
    void clickButton(const char* caption) {
        Fl_Widget* button = buttonCaptioned(window, caption);
        ASSERT_NE(button, nullptr) << caption;
        clickOn(window, *button);
    }

    ui::ScopedMode windowMode{ui::Mode::Window};
    testing_support::TemporaryDirectory temporary;
    testing_support::DemoServer demo{temporary.path()};
    vendrel::Form1 form1{demo.programFolder()};
    Fl_Window* window = nullptr;
};

// The same with the boxes answered at once and recorded.
class VendrelWaitingAnswered : public VendrelWaiting {
  protected:
    std::vector<std::string> boxes;
    std::function<void()> onBox;  // run as a box is shown, before it is answered
    ui::ScopedResponder responder{[this](const ui::MessageBoxRequest& request) {
        boxes.push_back(request.text);
        if (onBox) onBox();
        return ui::Answer::Ok;
    }};
};

// A restore whose first statement waits for the catalogue, held by another program: the wait
// cursor shows, a click on a tab caption is dropped, a close waits for the reaction's box.
TEST_F(VendrelWaitingAnswered, ShowsTheWaitCursorDropsClicksAndClosesAfterTheReactionWhenAsked) {
    std::vector<bool> windowShownAtBox;
    std::vector<Cursor> cursorAtBox;
    onBox = [&] {
        windowShownAtBox.push_back(window->shown() != 0);
        cursorAtBox.push_back(cursorShown());
    };
    // The pointer on the window, clear of its fields.
    XWarpPointer(fl_display, 0, fl_xid(window), 0, 0, 0, 0, 3, 3);
    settle();
    const ReadyCursors ready = readyCursors(*window);
    std::optional<HeldCatalogue> held(std::in_place, demo.serverFolder() / "master.mdf");
    std::optional<Cursor> waiting;
    UserSteps user({[&] {
        if (ready.shown(cursorShown())) return false;
        waiting = cursorShown();
        savePng(grabScreen(), "vendrel_waiting");
        EXPECT_TRUE(clickTab(window, "Присоединить АРМы"));
        closeWindow(window);
        held->release();
        return true;
    }});
    clickButton("Restore database");

    ASSERT_TRUE(waiting) << "no wait cursor within a minute";
    ASSERT_EQ(boxes, std::vector<std::string>{kRestored});
    EXPECT_TRUE(windowShownAtBox[0]) << "closed before the box";
    EXPECT_TRUE(ready.shown(cursorAtBox[0])) << "the wait cursor after the wait";
    EXPECT_FALSE(window->shown()) << "the close asked for during the wait";
    EXPECT_EQ(form1.SSTab1.Tab(), 0) << "the click on a tab caption during the wait";
    EXPECT_EQ(form1.Combo1.Text(), "Virsel_Demo");
}

}  // namespace
}  // namespace window_tests
