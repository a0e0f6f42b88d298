// The installer's window while it waits for the server: drawn, with the wait cursor whatever takes
// the focus meanwhile, clicks dropped, keys typed into a field kept for it, a close asked for
// meanwhile done once the reaction has ended; and what a restore that the server could not answer
// leaves.

#include "installer/demo_tree/tree.hpp"
#include "installer/form1/form1.hpp"
#include "platform/sqlserver/driver_test_seam.hpp"
#include "platform/sqlserver/server_errors.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/mode.hpp"
#include "platform/wsh/shell.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/demo_server.hpp"
#include "tests/support/form1_controls.hpp"
#include "tests/support/relink_server.hpp"
#include "tests/support/temporary_directory.hpp"
#include "tests/window/screenshot.hpp"
#include "tests/window/waiting.hpp"
#include "tests/window/window_input.hpp"

// GoogleTest before the X headers, which define None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace window_tests {
namespace {

namespace fs = std::filesystem;

const std::string kFailed = "Не удалось восстановить базу данных Virsel_Demo на сервере Srv1:\n";
const std::string kTimeout = "Query timeout expired";
const std::string kRestored = "База данных Virsel_Demo была успешно восстановлена на сервере Srv1!";
// The controls that take input once the backup has been read.
const std::string kBackupRead =
    "SSTab1 Text2 Text5 Command7 Text3 Command3 Text4 Command4 Command6 Combo1 Text6 Command1";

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

// The controls that take input, named in the window's order.
std::string enabledControls(const vendrel::Form1& f) {
    std::string names;
    for (const auto& [name, control] : testing_support::namedControls(f)) {
        if (control->Enabled()) names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
}

// The text field of the window showing a text; null when none does.
Fl_Input* fieldShowing(Fl_Window* window, const std::string& text) {
    return static_cast<Fl_Input*>(findWidget(window, [&text](Fl_Widget* w) {
        const auto* input = dynamic_cast<Fl_Input*>(w);
        return input != nullptr && input->value() == text;
    }));
}

Fl_Window* windowTitled(const char* title) {
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
        if (w->label() != nullptr && std::string(w->label()) == title && w->visible()) return w;
    }
    return nullptr;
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

    // Gives the name field the focus and empties it, as the user does; whether it was found.
    bool emptyTheNameField() {
        Fl_Input* name = fieldShowing(window, "Virsel_Demo");
        if (name == nullptr) return false;
        Fl::focus(name);
        name->value("");
        name->do_callback();
        return true;
    }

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

// The wait cursor stays until the wait ends, the pointer over a text field, when the window gets
// the focus back: a box closed over the field by its OK just before the wait (the name's re-check
// after a stopped restore), or a window that covered it during the wait gone.
TEST_F(VendrelWaiting, KeepsTheWaitCursorWhenTheFocusComesBackOverAField) {
    ui::ScopedResponder realBoxes{ui::Responder{}};
    Fl_Input* name = fieldShowing(window, "Virsel_Demo");
    ASSERT_NE(name, nullptr);
    pointAt(*name);
    settle();
    const ReadyCursors ready = readyCursors(*window);
    std::optional<HeldCatalogue> held;
    std::optional<Cursor> seen;  // once the focus has come back, during the wait
    const auto lookOnceQuiet = [&] {
        if (!displayQuiet()) return false;
        seen = cursorShown();
        savePng(grabScreen(), "vendrel_waiting_focus_back");
        held->release();
        return true;
    };
    // The box that tells the restored database.
    const auto answerBox = [] {
        Fl_Window* box = windowTitled("Vendrel");
        if (box == nullptr) return false;
        clickOn(box, *buttonCaptioned(box, "OK"));
        return true;
    };
    const struct {
        const char* what;
        std::function<std::vector<UserSteps::Step>()> steps;
    } cases[] = {
        {"a box closed over the field",
         [&]() -> std::vector<UserSteps::Step> {
             // The data file taken: the restore stops with a box at once.
             std::ofstream(form1.Text3.Text()) << "x";
             return {
                 [&] {
                     Fl_Window* box = windowTitled("Vendrel");
                     if (box == nullptr) return false;
                     held.emplace(demo.serverFolder() / "master.mdf");
                     // The box's OK under the pointer, over the field.
                     Fl_Widget* ok = buttonCaptioned(box, "OK");
                     box->position(window->x() + name->x() + name->w() / 2 - ok->x() - ok->w() / 2,
                                   window->y() + name->y() + name->h() / 2 - ok->y() - ok->h() / 2);
                     return true;
                 },
                 [&] {
                     Fl_Window* box = windowTitled("Vendrel");
                     if (!displayQuiet()) return false;
                     clickOn(box, *buttonCaptioned(box, "OK"));
                     return true;
                 },
                 [&] {
                     if (windowTitled("Vendrel") != nullptr || !displayQuiet()) return false;
                     // As a window manager does, the focus back to the window.
                     XSetInputFocus(fl_display, fl_xid(window), RevertToPointerRoot, CurrentTime);
                     return true;
                 },
                 lookOnceQuiet};
         }},
        {"a window over the field gone",
         [&]() -> std::vector<UserSteps::Step> {
             held.emplace(demo.serverFolder() / "master.mdf");
             auto cover = std::make_shared<std::optional<ForeignWindow>>();
             return {[&, cover] {
                         if (ready.shown(cursorShown())) return false;
                         cover->emplace(window->x() + name->x(), window->y() + name->y() - 20,
                                        name->w(), name->h() + 40);
                         return true;
                     },
                     [cover] {
                         if (!displayQuiet()) return false;
                         cover->reset();
                         return true;
                     },
                     lookOnceQuiet, answerBox};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        held.reset();
        seen.reset();
        UserSteps user(c.steps());
        clickButton("Restore database");
        ASSERT_TRUE(user.finished()) << "stopped before step " << user.done() + 1;
        EXPECT_FALSE(ready.shown(*seen)) << "a ready cursor once the focus came back";
        held.reset();
        settle();
        fs::remove(form1.Text3.Text());
    }
}

// A restore the server could not answer, another program holding its catalogue: one box, with the
// Russian first line, for the press; the name's re-check, failing too, leaves the data and log
// paths given and the restore open, the focus on the restore button, and once the catalogue is
// free the next press restores there. The statements' time is cut to a second.
struct StoppedRestore {
    const char* what;
    bool heldFromThePress;  // else from the press's box on
    std::optional<sqlserver::Fault> restoreFault;
};

void PrintTo(const StoppedRestore& c, std::ostream* os) {
    *os << c.what;
}

class VendrelStoppedRestore : public VendrelWaitingAnswered,
                              public ::testing::WithParamInterface<StoppedRestore> {};

TEST_P(VendrelStoppedRestore, KeepsThePathsGivenWhenTheServerCannotRecheck) {
    const StoppedRestore& c = GetParam();
    const fs::path folder = temporary.path() / "u2";
    fs::create_directories(folder);
    const std::string data = (folder / "V.mdf").string();
    const std::string log = (folder / "V.ldf").string();
    form1.Text3.setText(data);
    form1.Text4.setText(log);
    std::optional<HeldCatalogue> held;
    const auto hold = [&] {
        if (!held) held.emplace(demo.serverFolder() / "master.mdf");
        form1.SqlConnection->CommandTimeout(1);
    };
    if (c.heldFromThePress) hold();
    onBox = hold;
    std::optional<sqlserver::ScopedFault> fault;
    if (c.restoreFault) fault.emplace(sqlserver::StatementKind::Restore, *c.restoreFault);

    clickButton("Restore database");
    onBox = nullptr;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].starts_with(kFailed + kTimeout)) << boxes[0];
    EXPECT_EQ(enabledControls(form1), kBackupRead);
    EXPECT_EQ(testing_support::activeControl(form1), "Command6");
    press(window, "Shift+Tab");
    EXPECT_EQ(testing_support::activeControl(form1), "Command4") << "Shift+Tab";
    press(window, "Tab");

    held.reset();
    fault.reset();
    settle();
    EXPECT_EQ(form1.Text3.Text(), data);
    EXPECT_EQ(form1.Text4.Text(), log);
    EXPECT_EQ(enabledControls(form1), kBackupRead);

    boxes.clear();
    clickButton("Restore database");
    EXPECT_EQ(boxes, std::vector<std::string>{kRestored});
    EXPECT_TRUE(fs::exists(data));
    EXPECT_TRUE(fs::exists(log));
}

INSTANTIATE_TEST_SUITE_P(
    VendrelWaiting, VendrelStoppedRestore,
    ::testing::Values(StoppedRestore{"the checks wait past their time", true, std::nullopt},
                      StoppedRestore{"the restore statement past its time", false,
                                     sqlserver::Fault{sqlserver::timeoutError(), {}}}),
    kalvik::test::NamedByPrinting{});

// Keys typed into the name field while its check waits are handed to it once the wait is over, in
// order, each running the name's reaction; a click meanwhile is still dropped.
TEST_F(VendrelWaitingAnswered, KeysTypedIntoAFieldDuringAWaitReachItAfterwards) {
    ASSERT_TRUE(emptyTheNameField());
    const ReadyCursors ready = readyCursors(*window);
    std::optional<HeldCatalogue> held(std::in_place, demo.serverFolder() / "master.mdf");
    sqlserver::StatementLog log;
    UserSteps user({[&] {
        if (ready.shown(cursorShown())) return false;
        typeText(window, "9");
        EXPECT_TRUE(clickTab(window, "Присоединить АРМы"));
        typeText(window, "!");
        held->release();
        return true;
    }});
    typeText(window, "V");
    ASSERT_TRUE(turnUntil([&] { return form1.Text2.Text() == "V9!"; }))
        << form1.Text2.Text() << " after " << user.done() << " steps";
    settle();
    const std::string bak = demo.backup();
    const std::string backupRead = "RESTORE FILELISTONLY FROM DISK = '" + bak + "' WITH FILE=1; ";
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "select * from sys.databases where (name = 'V')", backupRead,
                               "select * from sys.databases where (name = 'V9')", backupRead,
                               "select * from sys.databases where (name = 'V9!')", backupRead}));
    EXPECT_EQ(form1.Text3.Text(), demo.programFolder() + "/BD/V9!.mdf");
    EXPECT_EQ(form1.SSTab1.Tab(), 0) << "the click on a tab caption during the wait";
    EXPECT_TRUE(boxes.empty());
}

// A paste made into the name field during its check's wait is kept with the keys typed there and
// handed to it in its turn, its text the clipboard's of another program; no statement starts while
// another runs. The catalogue is held all along: each check waits its time, cut to a second, and
// fails with its box.
TEST_F(VendrelWaitingAnswered, APasteDuringAWaitReachesTheFieldInItsTurn) {
    ASSERT_TRUE(emptyTheNameField());
    const ReadyCursors ready = readyCursors(*window);
    const ForeignClipboard clipboard("XYZ");
    const HeldCatalogue held(demo.serverFolder() / "master.mdf");
    form1.SqlConnection->CommandTimeout(1);
    sqlserver::StatementLog log;
    const sqlserver::StatementOverlapWatch overlap;
    UserSteps user({[&] {
        if (ready.shown(cursorShown())) return false;
        pressPaste(window);
        typeText(window, "B");
        return true;
    }});
    typeText(window, "A");
    ASSERT_TRUE(turnUntil([&] { return boxes.size() >= 3; }))
        << form1.Text2.Text() << " after " << user.done() << " steps";
    settle();
    EXPECT_EQ(form1.Text2.Text(), "AXYZB");
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"select * from sys.databases where (name = 'A')",
                                        "select * from sys.databases where (name = 'AXYZ')",
                                        "select * from sys.databases where (name = 'AXYZB')"}));
    EXPECT_EQ(overlap.mostAtOnce(), 1);
    EXPECT_EQ(boxes, std::vector<std::string>(3, sqlserver::heldCatalogueError().description()));
}

// The relinking waits for the server as every other wait does: with the wait cursor, the window
// drawn.
TEST(VendrelRelinkWaiting, ShowsTheWaitCursorWhileItWaitsForTheServer) {
    ui::ScopedMode windowMode{ui::Mode::Window};
    testing_support::TemporaryDirectory temporary;
    testing_support::RelinkServer server(temporary.path());
    fs::create_directories(temporary.path() / "MDB");
    vendrel::demo_tree::writeWorkstationFile(temporary.path() / "MDB/Dog.mdb", "Dog");
    fs::create_directories(temporary.path() / "tmp");
    testing_support::ScopedEnvironment temp{"TEMP", (temporary.path() / "tmp").string()};
    wsh::setScriptHost("/bin/true");
    std::vector<std::string> boxes;
    ui::ScopedResponder responder([&](const ui::MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return ui::Answer::Ok;
    });
    vendrel::Form1 form1((temporary.path() / "app").string());
    form1.form.show();
    form1.Text1.setText(testing_support::RelinkServer::kServer);
    form1.Command5.click();
    form1.Combo1.setText(testing_support::RelinkServer::kDatabase);
    form1.Text6.setText((temporary.path() / "MDB/").string());
    form1.SSTab1.setTab(1);
    settle();
    Fl_Window* window = Fl::first_window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(form1.Command8.Enabled());
    XWarpPointer(fl_display, 0, fl_xid(window), 0, 0, 0, 0, 3, 3);
    settle();
    const ReadyCursors ready = readyCursors(*window);
    std::optional<HeldCatalogue> held(std::in_place, temporary.path() / "servers/Srv1/master.mdf");
    UserSteps user({[&] {
        if (ready.shown(cursorShown())) return false;
        savePng(grabScreen(), "vendrel_relink_waiting");
        held->release();
        return true;
    }});
    Fl_Widget* relink = buttonCaptioned(window, "Присоединить mdb");
    ASSERT_NE(relink, nullptr);
    clickOn(window, *relink);
    EXPECT_TRUE(user.finished()) << "no wait cursor while the relinking waited";
    EXPECT_EQ(boxes, std::vector<std::string>{"Успешно присоединено 1 АРМа!"});
    form1.form.unload();
}

}  // namespace
}  // namespace window_tests
