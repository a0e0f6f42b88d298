// The restore button after a successful check: the statements it sends, the boxes it shows and the
// files and databases it leaves.
#include "tests/installer/server_restore_fixture.hpp"

#include <algorithm>
#include <fstream>

namespace vendrel::server_restore {
namespace {

// The restore button after a successful check.
struct RestoreCase {
    // Printed by PrintTo, so it is also the name NamedByPrinting gives the instantiated case.
    const char* what;
    // Runs after check() and before the snapshots in the test body, so whatever it changes in the
    // window or on the demo server is the state the button meets; `nothing` changes nothing.
    std::function<void(Form1&, const testing_support::DemoServer&)> arrange;
    // Message boxes in the order shown; expand() fills them in from the demo server before they
    // are compared with `shown`, so paths can be written with placeholders such as {app} and
    // {bak}.
    Texts boxes;
    // Statements the click sends, in order, expanded the same way and compared with the
    // StatementLog opened just before the click.
    Texts sent;
    // Compared with enabledControls(window) after the click; the successful cases expect
    // kNameTaken with Command8 added.
    std::string enabled;
    // Picks which after-effects are checked: the new database listed, selected, connected and on
    // disk, or the window and the disk as they were.
    bool restored;
    // A fault for one kind of statement, installed through injected() after arrange runs; left
    // empty, every statement reaches the demo server.
    std::optional<Failing> failing = std::nullopt;
};

// Lets gtest print a case by its `what` alone instead of dumping the struct's bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.what;
}

class Restore : public ServerRestore, public ::testing::WithParamInterface<RestoreCase> {};

// Order matters: the check must have succeeded before arrange changes anything, and the name, data
// path, list and the data file's presence are read after arrange, so they describe what the button
// is pressed on.
TEST_P(Restore, RestoresUnderAFreeNameOrChangesNothing) {
    const RestoreCase& c = GetParam();
    check();
    c.arrange(window, demo);
    const std::string name = window.Text2.Text();
    const std::string data = window.Text3.Text();
    const std::string list = listOf(window.Combo1);
    // Recorded before the click so a failed restore can be shown to leave the data path as it
    // found it, present or absent.
    const bool dataOnDisk = fs::exists(data);
    // Kept alive to the end of the body, so the fault covers every statement of the click but none
    // sent by check() or arrange.
    const auto fault = injected(c.failing);
    // Opened just before the click so texts() holds only the click's statements.
    sqlserver::StatementLog log;
    window.Command6.click();
    EXPECT_EQ(shown, expand(c.boxes, demo));
    EXPECT_EQ(log.texts(), expand(c.sent, demo));
    EXPECT_EQ(enabledControls(window), c.enabled);
    // Whatever the outcome, the click leaves the connection's command timeout at 15.
    EXPECT_EQ(window.SqlConnection->CommandTimeout(), 15);
    if (c.restored) {
        // The restored name is appended as the list's last entry, e.g. "a|b" becomes
        // "a|b|Virsel_Demo".
        EXPECT_EQ(listOf(window.Combo1), list + "|" + name);
        EXPECT_EQ(window.Combo1.Text(), name);
        // The window is relinked to the new database with its connection open, and both the data
        // file and the log file named in Text4 exist on disk.
        EXPECT_EQ(window.ConnectionText, connection(name));
        EXPECT_EQ(window.SqlConnection->State(), ado::adStateOpen);
        EXPECT_TRUE(fs::exists(data));
        EXPECT_TRUE(fs::exists(window.Text4.Text()));
    } else {
        // A refused or failed restore keeps the list, the "Virsel_demo" selection and the
        // connection to master, and neither creates nor removes the data file.
        EXPECT_EQ(listOf(window.Combo1), list);
        EXPECT_EQ(window.Combo1.Text(), "Virsel_demo");
        EXPECT_EQ(window.ConnectionText, connection("master"));
        EXPECT_EQ(fs::exists(data), dataOnDisk);
    }
}

// The arrange step for cases that press the button on the window just as check() left it.
void nothing(Form1&, const testing_support::DemoServer&) {}

// A restore of Virsel_Demo sends these in order, as far as it gets; its last step then sends what
// follows.
Texts sentBy(std::size_t steps, const Texts& then) {
    // The full sequence for Virsel_Demo: the name's check, a catalogue check of the data path, one
    // of the log path, then RESTORE moving the backup's logical files Virsel_Demo and
    // Virsel_Demo_log onto those paths.
    const Texts restore = {named("Virsel_Demo"), catalogued("{app}/BD/Virsel_Demo.mdf"),
                           catalogued("{app}/BD/Virsel_Demo.ldf"),
                           "RESTORE DATABASE [Virsel_Demo] FROM DISK = '{bak}'With Move "
                           "'Virsel_Demo' TO '{app}/BD/Virsel_Demo.mdf',Move 'Virsel_Demo_log' "
                           "TO '{app}/BD/Virsel_Demo.ldf'"};
    // Keeps the first `steps` statements, which must be at most four; e.g. sentBy(2,
    // kNameStillFree) yields the name check and the data path's catalogue check, then the name
    // check again and the backup's file list.
    Texts sent(restore.begin(), restore.begin() + static_cast<std::ptrdiff_t>(steps));
    sent.insert(sent.end(), then.begin(), then.end());
    return sent;
}
// What the cases expect after a refusal that came after a passed name check: the name checked
// again and the backup's file list read.
const Texts kNameStillFree = {named("Virsel_Demo"), fileList("{bak}")};
// Prefix of every failure box for Virsel_Demo on Srv1; the server's own message follows the
// newline.
const std::string kFailed = "Не удалось восстановить базу данных Virsel_Demo на сервере Srv1:\n";
// One box for both ways a data path counts as taken: catalogued by another database or present on
// disk.
const std::string kDataTaken = "Файл {app}/BD/Virsel_Demo.mdf уже существует";

// Single quotes in names and paths are doubled inside string literals, while a closing bracket is
// doubled only inside the bracketed name, so "O'Brien]" is sent as [O'Brien]]] and as
// '{app}/BD/O''Brien].mdf'.
INSTANTIATE_TEST_SUITE_P(
    ServerRestore, Restore,
    ::testing::Values(
        RestoreCase{"a free name and free paths",
                    nothing,
                    {"База данных Virsel_Demo была успешно восстановлена на сервере Srv1!"},
                    sentBy(4, {named("Virsel_Demo"), named("Virsel_Demo")}),
                    kNameTaken + " Command8",
                    true},
        RestoreCase{"quotes and a bracket in the name and the paths",
                    [](Form1& f, const auto&) { f.Text2.setText("O'Brien]"); },
                    {"База данных O'Brien] была успешно восстановлена на сервере Srv1!"},
                    {named("O''Brien]"), catalogued("{app}/BD/O''Brien].mdf"),
                     catalogued("{app}/BD/O''Brien].ldf"),
                     "RESTORE DATABASE [O'Brien]]] FROM DISK = '{bak}'With Move 'Virsel_Demo' "
                     "TO '{app}/BD/O''Brien].mdf',Move 'Virsel_Demo_log' TO "
                     "'{app}/BD/O''Brien].ldf'",
                     named("O''Brien]"), named("O''Brien]")},
                    kNameTaken + " Command8",
                    true},
        RestoreCase{"the name taken meanwhile",
                    [](Form1&, const auto& server) {
                        // Names are compared regardless of case: a database restored as
                        // "virsel_demo" makes Virsel_Demo taken, so the refusal comes right after
                        // the first name check, followed by one more check of the name.
                        server.restoreAs("virsel_demo", server.programFolder() + "/BD/a.mdf",
                                         server.programFolder() + "/BD/a.ldf");
                    },
                    {"База данных с именем Virsel_Demo Уже существует на сервере Srv1, "
                     "измените имя БД!"},
                    sentBy(1, {named("Virsel_Demo")}),
                    kNameTaken,
                    false},
        RestoreCase{"a data path catalogued but absent from disk",
                    [](Form1& f, const auto& server) {
                        // Catalogues another database's data file at this very path and then
                        // deletes the file, so only the server's catalogue still claims it; the
                        // refusal follows the data path's catalogue check.
                        server.restoreAs("Other", f.Text3.Text(),
                                         server.programFolder() + "/BD/a.ldf");
                        fs::remove(f.Text3.Text());
                    },
                    {kDataTaken},
                    sentBy(2, kNameStillFree),
                    kBackupRead,
                    false},
        RestoreCase{"a data path on disk but not catalogued",
                    [](Form1& f, const auto&) { std::ofstream(f.Text3.Text()) << "x"; },
                    {kDataTaken},
                    sentBy(2, kNameStillFree),
                    kBackupRead,
                    false},
        RestoreCase{"a log path taken, the data path free",
                    [](Form1& f, const auto&) { std::ofstream(f.Text4.Text()) << "x"; },
                    {"Файл {app}/BD/Virsel_Demo.ldf уже существует"},
                    sentBy(3, kNameStillFree),
                    kBackupRead,
                    false},
        RestoreCase{
            "a data path that a user's database would take for its WAL",
            [](Form1& f, const auto& server) {
                // A user's database file beside the chosen path: user.db-wal itself is neither on
                // disk nor catalogued, so all four statements go out and only the server's RESTORE
                // refuses it.
                std::ofstream(server.programFolder() + "/BD/user.db") << "a user's";
                f.Text3.setText(server.programFolder() + "/BD/user.db-wal");
            },
            {kFailed +
             "The file '{app}/BD/user.db-wal' cannot be overwritten. It is being used by another "
             "database: it stands beside '{app}/BD/user.db'."},
            {named("Virsel_Demo"), catalogued("{app}/BD/user.db-wal"),
             catalogued("{app}/BD/Virsel_Demo.ldf"),
             "RESTORE DATABASE [Virsel_Demo] FROM DISK = '{bak}'With Move 'Virsel_Demo' TO "
             "'{app}/BD/user.db-wal',Move 'Virsel_Demo_log' TO '{app}/BD/Virsel_Demo.ldf'",
             named("Virsel_Demo"), fileList("{bak}")},
            kBackupRead,
            false},
        RestoreCase{
            "a failing restore statement",
            nothing,
            {kFailed + "RESTORE detected an error on page (1:1)."},
            sentBy(4, kNameStillFree),
            kBackupRead,
            false,
            Failing{
                StatementKind::Restore,
                {sqlserver::statementError(3183, "RESTORE detected an error on page (1:1)."), {}}}},
        RestoreCase{"CREATE DATABASE refused: the server refuses the restore",
                    [](Form1&, const auto& server) { server.refuse("CREATE DATABASE"); },
                    {kFailed + "CREATE DATABASE permission denied in database 'master'."},
                    sentBy(4, kNameStillFree),
                    kBackupRead,
                    false},
        RestoreCase{"an empty name: the server refuses it",
                    [](Form1& f, const auto&) { f.Text2.setText(""); },
                    {"Не удалось восстановить базу данных  на сервере Srv1:\nAn object or column "
                     "name is missing or empty. For SELECT INTO statements, verify each column "
                     "has a name. For other statements, look for empty alias names. Aliases "
                     "defined as \"\" or [] are not allowed. Change the alias to a valid name."},
                    {named(""), catalogued("{app}/BD/.mdf"), catalogued("{app}/BD/.ldf"),
                     "RESTORE DATABASE [] FROM DISK = '{bak}'With Move 'Virsel_Demo' TO "
                     "'{app}/BD/.mdf',Move 'Virsel_Demo_log' TO '{app}/BD/.ldf'",
                     named(""), fileList("{bak}")},
                    kBackupRead,
                    false},
        RestoreCase{"a timeout of the restore statement",
                    nothing,
                    {kFailed + "Query timeout expired"},
                    sentBy(4, kNameStillFree),
                    kBackupRead,
                    false,
                    Failing{StatementKind::Restore, {sqlserver::timeoutError(), {}}}},
        // A check the server cannot answer is told as the restore's failure; the name's check
        // after it, failing too, leaves the window as it was.
        RestoreCase{"a timeout of the name's check",
                    nothing,
                    {kFailed + "Query timeout expired"},
                    {named("Virsel_Demo"), named("Virsel_Demo")},
                    kBackupRead,
                    false,
                    Failing{StatementKind::DatabaseByName, {sqlserver::timeoutError(), {}}}},
        RestoreCase{"a failing check of the catalogued files",
                    nothing,
                    {kFailed + "Could not continue scan with NOLOCK due to data movement."},
                    sentBy(2, kNameStillFree),
                    kBackupRead,
                    false,
                    Failing{StatementKind::MasterFiles,
                            {sqlserver::statementError(
                                 601, "Could not continue scan with NOLOCK due to data movement."),
                             {}}}}),
    kalvik::test::NamedByPrinting{});

// The restored database's check that the server cannot answer right after the restore says what it
// could not check and leaves the relinking's button open; each press checks again first, relinking
// only once the check is answered, in the restored database.
TEST_F(ServerRestore, TellsAnUncheckedRestoredDatabaseAndChecksItAgainAtThePress) {
    const std::string unchecked =
        "Не удалось проверить базу данных Virsel_Demo на сервере Srv1:\n"
        "Query timeout expired";
    const std::string noFiles = "Файлов АРМов не найдено!";
    check();
    std::optional<sqlserver::ScopedFault> unanswered;
    // The hook fires once the restore is recorded and only then installs a timeout for name
    // checks, so the restore itself succeeds while every later check of the restored database goes
    // unanswered until the fault is reset.
    const sqlserver::ScopedStepHook restored(sqlserver::RestoreStep::Recorded, [&] {
        unanswered.emplace(StatementKind::DatabaseByName,
                           sqlserver::Fault{sqlserver::timeoutError(), {}});
    });
    window.Command6.click();
    // Both boxes come from the one click: the success, then the failed check of the restored
    // database.
    EXPECT_EQ(shown, (Texts{"База данных Virsel_Demo была успешно восстановлена на сервере Srv1!",
                            unchecked}));
    // The failed check leaves the relinking button enabled and the window still connected to
    // master.
    EXPECT_TRUE(window.Command8.Enabled());
    EXPECT_EQ(window.ConnectionText, connection("master"));

    // Each press: whether the server answers, the boxes, the database then reached and how often
    // the press asked for it.
    const struct {
        bool answered;
        Texts boxes;
        std::string connectedTo;
        // How many named("Virsel_Demo") statements the press sends.
        long checks;
    } presses[] = {{false, {unchecked}, "master", 1},
                   {true, {noFiles}, "Virsel_Demo", 1},
                   {true, {noFiles}, "Virsel_Demo", 0}};
    // Three presses: the first still meets the timeout and checks once; the second, with the fault
    // gone, checks once and relinks to Virsel_Demo; the third reaches Virsel_Demo without sending
    // any check.
    for (const auto& press : presses) {
        // Reset once and never emplaced again, so the fault stays removed for every later press.
        if (press.answered) unanswered.reset();
        // Cleared per press so each press is compared with its own boxes only.
        shown.clear();
        sqlserver::StatementLog log;
        window.Command8.click();
        EXPECT_EQ(shown, press.boxes);
        EXPECT_EQ(window.ConnectionText, connection(press.connectedTo));
        EXPECT_TRUE(window.Command8.Enabled());
        const Texts sent = log.texts();
        // Counts only the checks of Virsel_Demo; the other statements a press sends are not
        // compared.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), named("Virsel_Demo")), press.checks);
    }
}

}  // namespace
}  // namespace vendrel::server_restore
