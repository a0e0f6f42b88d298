/*
 * Drives a server fixture through ado connections and checks the rows, errors, catalogue and files
 * it leaves. The tests cover plain catalogue queries, near-miss texts, connection strings, RESTORE
 * FILELISTONLY and RESTORE DATABASE, and the statement log. Each test uses ServerFixture helpers:
 * restore() catalogues Virsel_Demo, connect() opens a connection, firstColumn joins the first cell
 * of each row with "|", and nativeErrorOf returns the native error a call raised, or 0 when it
 * succeeds. target() names files that later appear under root_/"BD", and server_ holds master.mdf.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <latch>
#include <set>
#include <thread>
#include <vector>

#include "platform/ado/sqlite_provider.hpp"
#include "tests/platform/sqlserver/server_fixture.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/demo_server.hpp"

namespace kalvik::test {
namespace {

using sqlserver::StatementKind;

using StandInServer = ServerFixture;

// The cases run in order on fresh connections, so the Update runs before the select that follows
// it. The doubled quotes in 'Virsel_Demo'' or ''1''=''1' stay inside one literal, which names no
// database, so that query returns no rows. 'virsel_DEMO' finds Virsel_Demo because names compare
// ignoring case.
TEST_F(StandInServer, StatementsReturnTheirRows) {
    // Catalogues Virsel_Demo first; without it the Virsel_Demo cases and the master_files lookup
    // of its data file would find nothing.
    restore();
    const std::string data = target("Virsel_Demo.mdf");
    const struct {
        const char* database;
        std::string text;
        std::string rows;  // first column of each row
    } cases[] = {
        {"master",
         "select * from sys.fn_my_permissions(NULL, 'DATABASE') where ([permission_name] = 'CREATE "
         "DATABASE'); ",
         "database"},
        {"master",
         "select * from sys.fn_my_permissions(NULL, 'DATABASE') where ([permission_name] = "
         "'ALTER'); ",
         ""},
        {"master", "select * from sys.databases", "master|tempdb|model|msdb|Virsel_Demo"},
        {"master", "select * from sys.databases where (name = 'virsel_DEMO')", "Virsel_Demo"},
        {"master", "select * from sys.databases where (name = 'Virsel_Demo'' or ''1''=''1')", ""},
        {"master", "RESTORE FILELISTONLY FROM DISK = '" + backup() + "' WITH FILE=1; ",
         "Virsel_Data|Virsel_Log"},
        {"master", "select * from  sys.master_files where physical_name = '" + data + "'", "5"},
        {"Virsel_Demo",
         " Update [001_Таблицы_АРМов]   SET [001_Таблицы_АРМов].[SQLServer] = 'Srv1' ,      "
         "[001_Таблицы_АРМов].[SQLDatabase] = 'O''Brien';",
         ""},
        {"Virsel_Demo",
         "select * from [001_Таблицы_АРМов] where (([АРМ] like '%Dog%') AND "
         "(([001_Таблицы_АРМов].[Нал])=0) AND (([001_Таблицы_АРМов].[Резерв1])='0'))",
         "1"},
    };
    // Each case connects to its own database, so the tables named in the later cases resolve in
    // Virsel_Demo.
    for (const auto& c : cases) {
        auto connection = connect(c.database);
        EXPECT_EQ(firstColumn(*connection, c.text), c.rows) << c.text;
    }
    // This connection is kept open for the table-command checks below.
    auto stamped = connect("Virsel_Demo");
    EXPECT_EQ(
        firstColumn(*stamped,
                    "select * from [001_Таблицы_АРМов] where (([АРМ] like '%Ras%') AND "
                    "(([001_Таблицы_АРМов].[Нал])=0) AND (([001_Таблицы_АРМов].[Резерв1])='0'))"),
        "2");
    // adCmdTable opens the table by name with no statement text; Fields reads the first row, where
    // the update stored 'O''Brien' as a single quote.
    auto row = stamped->Execute("001_Таблицы_АРМов", nullptr, ado::adCmdTable);
    EXPECT_EQ(oleaut::CStr(row->Fields("SQLDatabase").Value()), "O'Brien");
    // A table name that the database lacks fails with kInvalidObjectName and does not return an
    // empty set.
    EXPECT_EQ(nativeErrorOf([&] { stamped->Execute("Нет", nullptr, ado::adCmdTable); }),
              sqlserver::kInvalidObjectName);
}

// Each parameter is one statement text, so every text is reported as a test of its own.
class NearMiss : public ServerFixture, public ::testing::WithParamInterface<std::string> {};

// Every text differs only slightly from a form the server accepts: another permission name, one
// space more or less, an unclosed literal, or an unknown statement. So spacing counts as much as
// words.
TEST_P(NearMiss, FailsWithIncorrectSyntax) {
    auto connection = connect();
    try {
        connection->Execute(GetParam());
        // FAIL() ends the test body; it is reached only if Execute threw nothing.
        FAIL() << "ran";
    } catch (const ado::ProviderError& e) {
        EXPECT_EQ(e.nativeError(), sqlserver::kIncorrectSyntax);
        EXPECT_EQ(e.number(), ado::adErrCommandFailed);
        EXPECT_NE(e.description().find("Incorrect syntax near"), std::string::npos);
    }
}

// NamedByPrinting turns each text into the instance name shown in the test output.
INSTANTIATE_TEST_SUITE_P(
    StandInServer, NearMiss,
    ::testing::Values("select * from sys.fn_my_permissions(NULL, 'DATABASE') where "
                      "([permission_name] = 'CONNECT');",
                      "select * from sys.databases ",
                      "select * from sys.master_files where physical_name = 'x'",
                      "select * from sys.databases where (name = 'a)",
                      "RESTORE FILELISTONLY FROM DISK = 'x'  WITH FILE=1; ",
                      "drop database master"),
    NamedByPrinting{});

// The server name compares ignoring case; "../Srv1" is not treated as a path to Srv1. A bare
// string without the fixture's extra keys is refused as an untrusted login, not as an unknown
// server.
TEST_F(StandInServer, ConnectingFindsServerAndDatabaseIgnoringCase) {
    restore();
    const struct {
        std::string text;
        int32_t native;
    } cases[] = {
        {connectionString("VIRSEL_demo", "srv1"), 0},
        {connectionString("master", "Nobody"), sqlserver::kServerNotFound},
        {connectionString("master", "../Srv1"), sqlserver::kServerNotFound},
        {connectionString("Nothing"), sqlserver::kCannotOpenDatabase},
        {"Driver={SQL Server};Server=Srv1;Database=master;", sqlserver::kLoginNotTrusted},
    };
    for (const auto& c : cases) {
        // A fresh Connection for each case keeps one failed Open from affecting the next.
        ado::Connection connection;
        EXPECT_EQ(nativeErrorOf([&] { connection.Open(c.text); }), c.native) << c.text;
    }
}

// The log file of a restore is created empty, and the data file is a SQLite file holding the
// backup's tables but not the backup's own bookkeeping table.
TEST_F(StandInServer, RestoreCataloguesTheDatabaseWithAnEmptyLog) {
    restore();
    auto connection = connect();
    EXPECT_EQ(firstColumn(*connection, "select * from  sys.master_files where physical_name = '" +
                                           target("Virsel_Demo.ldf") + "'"),
              "5");
    EXPECT_EQ(std::filesystem::file_size(target("Virsel_Demo.ldf")), 0u);
    // Opened read-only, so the check cannot change the restored file.
    ado::sqlite::File restored(target("Virsel_Demo.mdf"), ado::sqlite::File::Mode::ReadOnly);
    EXPECT_TRUE(restored.hasTable("Договоры"));
    EXPECT_FALSE(restored.hasTable("backup_files"));
}

// A mark in the header of the database backed up (its application id, as a demonstration
// database has) is in neither the backup nor a database restored from it; a backup written with
// the mark by an earlier build restores without it all the same.
TEST_F(StandInServer, NeitherABackupNorARestoredDatabaseCarriesAMark) {
    // The value is only a marker written to the header's application_id; the test checks that it
    // is gone, whatever its value.
    constexpr int32_t kMark = 0x4B4C564B;
    const auto marked = root_.path() / "marked.db";
    {
        ado::sqlite::File db(marked, ado::sqlite::File::Mode::Create);
        db.run("PRAGMA application_id = " + std::to_string(kMark) +
               "; CREATE TABLE t(x); CREATE TABLE [001_Таблицы_АРМов](id INTEGER PRIMARY KEY)");
    }
    const std::string fresh = (root_.path() / "fresh.bak").string();
    // The map from logical file names to physical paths is what RESTORE FILELISTONLY later lists
    // for this backup.
    sqlserver::writeBackup(marked, fresh,
                           {{"Virsel_Data", "C:/a.mdf"}, {"Virsel_Log", "C:/a.ldf"}});
    // The header of the fresh backup reads 0, so writing a backup drops the mark.
    EXPECT_EQ(ado::sqliteApplicationId(fresh), 0u);
    {
        // Marks the fixture's existing backup in place, which gives the second kind of input: a
        // backup that already carries the mark.
        ado::sqlite::File earlier(backup(), ado::sqlite::File::Mode::ReadWrite);
        earlier.run("PRAGMA application_id = " + std::to_string(kMark));
    }
    auto connection = connect();
    // Each backup is restored as a database named after its file stem, into files of that stem, so
    // the two restores do not collide.
    for (const std::string& from : {fresh, backup()}) {
        SCOPED_TRACE(from);
        const std::string name = std::filesystem::path(from).stem().string();
        connection->Execute(
            restoreText(name, target(name + ".mdf"), target(name + ".ldf"), "Virsel_Data", from));
        EXPECT_EQ(ado::sqliteApplicationId(target(name + ".mdf")), 0u);
    }
}

// A backup path that leads to no regular file is refused by one look, saying what is there, and a
// FIFO keeps nobody waiting; a file that is no backup is told as such.
TEST_F(StandInServer, ABackupThatIsNoRegularFileIsRefusedSayingWhatItIs) {
    // Every device path in this test lies under the fixture's temporary root.
    const auto path = [&](const char* name) { return (root_.path() / name).string(); };
    // Opening a FIFO for reading would block until a writer came; the expected message shows the
    // server reports it without waiting.
    ASSERT_EQ(::mkfifo(path("fifo.bak").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder.bak"));
    std::ofstream(path("text.bak")) << "no backup";
    const struct {
        const char* name;
        int32_t native;
        std::string message;
    } cases[] = {
        {"missing.bak", sqlserver::kCannotOpenBackup,
         "Cannot open backup device '" + path("missing.bak") +
             "'. Operating system error 2(The system cannot find the file specified.)."},
        {"fifo.bak", sqlserver::kCannotOpenBackup,
         "Cannot open backup device '" + path("fifo.bak") + "': it is a FIFO (named pipe)."},
        {"folder.bak", sqlserver::kCannotOpenBackup,
         "Cannot open backup device '" + path("folder.bak") + "': it is a folder."},
        {"text.bak", sqlserver::kNotABackup,
         "The media family on device '" + path("text.bak") +
             "' is incorrectly formed. SQL Server cannot process this media family."},
    };
    auto connection = connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ADD_FAILURE records the failure but lets the loop go on to the next device, unlike FAIL.
        try {
            connection->Execute("RESTORE FILELISTONLY FROM DISK = '" + path(c.name) +
                                "' WITH FILE=1; ");
            ADD_FAILURE() << "read";
        } catch (const ado::ProviderError& e) {
            EXPECT_EQ(e.nativeError(), c.native);
            EXPECT_EQ(e.description(), c.message);
        }
    }
}

// Every case fails for a different reason; after each one, the catalogue must still list five
// databases and neither target file may exist.
TEST_F(StandInServer, FailedRestoreLeavesCatalogueAndFilesAsTheyWere) {
    restore();
    // A file that already exists at a restore target gives the kFileExists case.
    std::filesystem::create_directory(root_.path() / "taken");
    std::ofstream(root_.path() / "taken" / "x.mdf") << "x";
    std::ofstream(root_.path() / "text.bak") << "no backup";
    // No case may create free or freeLog, so finding either one afterwards shows a partial restore
    // was left behind.
    const std::string free = target("New.mdf"), freeLog = target("New.ldf");
    const std::string other = (root_.path() / "text.bak").string();
    const struct {
        const char* what;
        std::string text;
        int32_t native;
    } cases[] = {
        {"name taken", restoreText("virsel_demo", free, freeLog), sqlserver::kDatabaseExists},
        {"no backup",
         "RESTORE DATABASE [New] FROM DISK = '" + backup() + "x'With Move 'Virsel_Data' TO '" +
             free + "',Move 'Virsel_Log' TO '" + freeLog + "'",
         sqlserver::kCannotOpenBackup},
        {"not a backup",
         "RESTORE DATABASE [New] FROM DISK = '" + other + "'With Move 'Virsel_Data' TO '" + free +
             "',Move 'Virsel_Log' TO '" + freeLog + "'",
         sqlserver::kNotABackup},
        {"wrong logical name", restoreText("New", free, freeLog, "Data"),
         sqlserver::kFileNotInBackup},
        {"existing target",
         restoreText("New", (root_.path() / "taken" / "x.mdf").string(), freeLog),
         sqlserver::kFileExists},
        {"missing folder", restoreText("New", free, target("none/New.ldf")),
         sqlserver::kDirectoryLookupFailed},
    };
    auto connection = connect();
    for (const auto& c : cases) {
        // A single connection serves all cases, so an error must not leave it unusable for the
        // next statement.
        EXPECT_EQ(nativeErrorOf([&] { connection->Execute(c.text); }), c.native) << c.what;
        EXPECT_EQ(firstColumn(*connection, "select * from sys.databases"),
                  "master|tempdb|model|msdb|Virsel_Demo")
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(free)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(freeLog)) << c.what;
    }
    // While slow is in scope, each restore waits 1500 ms and then goes on without an injected
    // error (std::nullopt). With CommandTimeout at 1 s, the wait exceeds the limit by 500 ms, so
    // the call ends in adErrQueryTimeout.
    sqlserver::ScopedFault slow(StatementKind::Restore,
                                {std::nullopt, std::chrono::milliseconds(1500)});
    connection->CommandTimeout(1);
    try {
        connection->Execute(restoreText("New", free, freeLog));
        FAIL() << "no timeout";
    } catch (const ado::ProviderError& e) {
        EXPECT_EQ(e.number(), ado::adErrQueryTimeout);
    }
}

// What the server refuses leaves no database and no file: an empty name, a restore without the
// right to create a database, a connection without the right to connect.
TEST_F(StandInServer, RefusalsLeaveNothingBehind) {
    // None of the cases calls restore(), so master starts with the four system databases.
    const struct {
        const char* what;
        const char* refused;  // the right taken first, if any
        std::string name;     // restored; none: only a connection is tried
        int32_t native;
        const char* message;
    } cases[] = {
        {"an empty name", nullptr, "", sqlserver::kEmptyName,
         "An object or column name is missing or empty."},
        {"no right to create", "CREATE DATABASE", "New", sqlserver::kPermissionDenied,
         "CREATE DATABASE permission denied in database 'master'."},
        {"no right to connect",
         "CONNECT",
         {},
         sqlserver::kCannotOpenDatabase,
         "Cannot open database \"master\" requested by the login. The login failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ado::Connection connection;
        try {
            // The right is taken from server_'s master before the connection opens. In the CONNECT
            // case Open itself throws, so Execute never runs.
            if (c.refused) testing_support::refuseRight(server_, c.refused);
            connection.Open(connectionString("master"));
            connection.Execute(
                restoreText(c.name, target(c.name + ".mdf"), target(c.name + ".ldf")));
            ADD_FAILURE() << "not refused";
        } catch (const ado::ProviderError& e) {
            EXPECT_EQ(e.nativeError(), c.native);
            EXPECT_TRUE(e.description().starts_with(c.message)) << e.description();
        }
        // BD stays empty whether the refusal came at Open or at Execute.
        EXPECT_TRUE(std::filesystem::is_empty(root_.path() / "BD"));
        ado::sqlite::File master(server_ / "master.mdf", ado::sqlite::File::Mode::ReadWrite);
        // Still four rows: no refusal added a catalogue entry.
        EXPECT_EQ(oleaut::CLng(master.run("SELECT count(*) FROM databases").cells.get(0)), 4);
        // Gives back both rights before the next case; OR IGNORE keeps an existing right from
        // being inserted twice.
        master.run("INSERT OR IGNORE INTO my_permissions VALUES ('CONNECT'), ('CREATE DATABASE')");
    }
}

// A data file's path of `bytes` bytes in a folder of its own under root, its folders made, its
// file's name of 220 characters (so that messages show it as "…/" and the name).
std::string dataFileOfLength(const std::filesystem::path& root, size_t bytes) {
    // 216 'd' plus ".mdf" makes a 220-character name.
    const std::string name = std::string(216, 'd') + ".mdf";
    std::filesystem::path folder = root / ("deep" + std::to_string(bytes));
    // left is the number of bytes that folder components must add: bytes, minus the folder so far,
    // the "/" before the name, and the name. Each component adds "/" plus step-1 letters.
    for (size_t left = bytes - folder.native().size() - 1 - name.size(); left > 0;) {
        size_t step = std::min<size_t>(left, 201);  // "/" and a name of up to 200
        // A remainder of 1 would need a component with no letters, so this step gives one byte
        // back. For example, left 202 becomes a step of 200 (199 letters), which leaves 2 bytes
        // for a final "/f".
        if (left - step == 1) --step;
        folder /= std::string(step - 1, 'f');
        left -= step;
    }
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// A physical name the server cannot make is refused before anything is made, naming the name as
// given and why: a name the server would have to resolve against its client's folder, a name too
// long for the file system, a data file whose path SQLite would not open (longer than it takes
// with its journal's suffix). A name that is not UTF-8 is no text the server reads: a physical
// name so is told as such, with its bytes shown as U+FFFD.
TEST_F(StandInServer, NamesTheServerCannotMakeAreRefusedBeforeAnythingIsMade) {
    // Each "ж" is two bytes in UTF-8, so the name is 260 + 4 = 264 bytes, over the 255-byte name
    // limit common to Linux file systems; this gives error 36.
    std::string letters;
    for (int i = 0; i < 130; ++i)
        letters += "ж";
    const std::string tooLong = target(letters + ".mdf");
    const std::string data = target("New.mdf"), log = target("New.ldf");
    const auto activation = [](const std::string& name) {
        return "A file activation error occurred. The physical file name '" + name +
               "' may be incorrect. Diagnose and correct additional errors, and retry the "
               "operation.";
    };
    // The message shows only "…/" and the file name, so it stays short whatever the length of the
    // folder.
    const auto notOpened = [](const std::string& data) {
        return "A file activation error occurred. SQLite would not open the physical file as a "
               "database: \"…/" +
               std::filesystem::path(data).filename().string() +
               "\": the path is longer than the 504 bytes SQLite takes.";
    };
    const auto notText = [](const std::string& name) {
        return "The physical file name '" + name + "' is not valid UTF-8.";
    };
    struct Case {
        std::string what;
        std::string text;
        int32_t native;
        std::string message;
        // Empty for cases that make no folder of their own; otherwise it must still be empty after
        // the refusal.
        std::filesystem::path folder = {};  // of the data file, where nothing is made either
    };
    std::vector<Case> cases = {
        {"an empty data file", restoreText("New", "", log), 5105, activation("")},
        {"a relative data file", restoreText("New", "New.mdf", log), 5105, activation("New.mdf")},
        {"a relative log file", restoreText("New", data, "BD/New.ldf"), 5105,
         activation("BD/New.ldf")},
        {"a name that is not UTF-8", restoreText("New\xff", data, log), 102,
         "Incorrect syntax near 'New\xef\xbf\xbd'."},
        {"a data file that is not UTF-8", restoreText("New", target("N\xffw.mdf"), log), 102,
         notText(target("N\xef\xbf\xbdw.mdf"))},
        {"a catalogued file asked for that is not UTF-8",
         "select * from  sys.master_files where physical_name = '" + target("N\xffw.ldf") + "'",
         102, notText(target("N\xef\xbf\xbdw.ldf"))},
        {"a file name too long", restoreText("New", tooLong, log), 5123,
         "CREATE FILE encountered operating system error 36(File name too long) while "
         "attempting to open or create the physical file '" +
             tooLong + "'."},
    };
    // Every length exceeds the 504 bytes named in the message; 3979 takes many nested 200-letter
    // folders. The ASSERT shows that dataFileOfLength hit the exact length.
    for (const size_t bytes : {509, 528, 694, 3979}) {
        const std::string deep = dataFileOfLength(root_.path(), bytes);
        ASSERT_EQ(deep.size(), bytes);
        cases.push_back({"a data file of " + std::to_string(bytes) + " bytes",
                         restoreText("New", deep, log), 5105, notOpened(deep),
                         std::filesystem::path(deep).parent_path()});
    }
    const auto client = root_.path() / "client";
    std::filesystem::create_directory(client);
    // Moves the working directory into client, so that a relative name resolved there would land
    // in a folder the test checks. The destructor restores the earlier directory when the test
    // ends, including when an ASSERT fails.
    struct InFolder {
        std::filesystem::path earlier = std::filesystem::current_path();
        explicit InFolder(const std::filesystem::path& folder) {
            std::filesystem::current_path(folder);
        }
        ~InFolder() { std::filesystem::current_path(earlier); }
    } inClient(client);
    auto connection = connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            connection->Execute(c.text);
            ADD_FAILURE() << "not refused";
        } catch (const ado::ProviderError& e) {
            EXPECT_EQ(e.nativeError(), c.native);
            EXPECT_EQ(e.description(), c.message);
        }
        // Checks that server_, BD and client gained nothing after each refusal, relative names
        // included.
        expectNothingMade(server_, {root_.path() / "BD", client});
        if (!c.folder.empty()) {
            EXPECT_TRUE(std::filesystem::is_empty(c.folder));
        }
    }
}

// A restore that runs out of disk names the file it could not write, not the backup it reads, and
// leaves nothing behind.
TEST_F(StandInServer, ARestoreOnAFullDiskNamesItsTarget) {
    const auto small = root_.path() / "small";
    std::filesystem::create_directory(small);
    // Mounting needs privileges the test may lack, so it is skipped rather than failed. A 4 KiB
    // tmpfs is too small for the restored data file.
    if (::mount("kalvik-test", small.c_str(), "tmpfs", 0, "size=4k") != 0) {
        GTEST_SKIP() << "no small file system can be mounted: " << std::strerror(errno);
    }
    struct Unmounted {
        std::filesystem::path folder;
        // MNT_DETACH unmounts even if something still holds the folder, so cleanup cannot fail
        // while a file is busy.
        ~Unmounted() { ::umount2(folder.c_str(), MNT_DETACH); }
    } unmounted{small};
    const std::string data = (small / "New.mdf").string();
    try {
        // The message names the data file, not the backup, even though the backup is the file
        // being read.
        connect()->Execute(restoreText("New", data, (small / "New.ldf").string()));
        ADD_FAILURE() << "restored on a full disk";
    } catch (const ado::ProviderError& e) {
        EXPECT_EQ(e.nativeError(), 5123);
        EXPECT_EQ(e.description(),
                  "CREATE FILE encountered operating system error 28(No space left on device) "
                  "while attempting to open or create the physical file '" +
                      data + "'.");
    }
    // The full file system must not keep a partial data file or log.
    expectNothingMade(server_, {small});
}

// Runs a call on a thread of a test: any error but the server's fails the test and ends the call,
// never the test's process.
void reportingErrors(const std::function<void()>& call) {
    // An exception leaving a thread's function would call std::terminate; catching it here turns
    // it into a gtest failure.
    try {
        call();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

// Restores of one name (in any letter case, with trailing blanks or not) started at once, over
// several trials: one takes the name, the others find it taken and leave no file.
TEST_F(StandInServer, RestoresOfOneNameAtOnceLeaveOneDatabase) {
    // All four spellings name the same database, since case and trailing blanks do not count.
    const std::vector<std::string> spellings = {"race", "RACE ", "Race", "rAcE  "};
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial);
        const std::string stem = "t" + std::to_string(trial);
        // -1 marks a thread that never recorded a result, so it counts neither as the winner nor
        // as a loser.
        std::vector<int32_t> natives(spellings.size(), -1);
        // Each thread opens its connection before arriving, so all four restores start after every
        // connection is ready.
        std::latch start(static_cast<std::ptrdiff_t>(spellings.size()));
        {
            // The jthreads join when this block ends, so natives is complete before it is read.
            std::vector<std::jthread> restores;
            for (std::size_t i = 0; i < spellings.size(); ++i) {
                restores.emplace_back([&, i] {
                    // Each thread writes its own files, so a loser's files can be found by name if
                    // any are left behind.
                    const std::string file = stem + "-" + std::to_string(i);
                    ado::Connection connection;
                    reportingErrors([&] { connection.Open(connectionString("master")); });
                    start.arrive_and_wait();
                    reportingErrors([&] {
                        natives[i] = nativeErrorOf([&] {
                            connection.Execute(restoreText(
                                stem + spellings[i], target(file + ".mdf"), target(file + ".ldf")));
                        });
                    });
                });
            }
        }
        EXPECT_EQ(std::count(natives.begin(), natives.end(), 0), 1);
        EXPECT_EQ(std::count(natives.begin(), natives.end(), sqlserver::kDatabaseExists),
                  static_cast<std::ptrdiff_t>(spellings.size() - 1));
        // find returns end when no thread succeeded; the ASSERT stops the trial before spellings
        // is read out of range.
        const auto winner = static_cast<std::size_t>(std::find(natives.begin(), natives.end(), 0) -
                                                     natives.begin());
        ASSERT_LT(winner, spellings.size());
        std::string kept = spellings[winner];  // kept without its trailing blanks
        // For "rAcE  ", find_last_not_of gives 3, so the string is cut from index 4 and becomes
        // "rAcE".
        kept.erase(kept.find_last_not_of(' ') + 1);
        auto connection = connect();
        // The lowercase query finds the name as the winner spelled it, minus trailing blanks.
        EXPECT_EQ(firstColumn(*connection,
                              "select * from sys.databases where (name = '" + stem + "race')"),
                  stem + kept);
        std::set<std::string> files;
        // Only files with this trial's stem are gathered, so files from earlier trials do not
        // count.
        for (const auto& entry : std::filesystem::directory_iterator(root_.path() / "BD")) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(stem + "-")) files.insert(name);
        }
        const std::string file = stem + "-" + std::to_string(winner);
        EXPECT_EQ(files, (std::set<std::string>{file + ".ldf", file + ".mdf"}));
    }
}

// Letter case and trailing blanks do not count in a database name, leading blanks do; a name of
// blanks only is the empty name. A restored name is kept without its trailing blanks.
TEST_F(StandInServer, NamesCompareIgnoringCaseAndTrailingBlanks) {
    restore();
    const struct {
        std::string name;
        int32_t restored;   // the restore's error, 0 when it restores
        std::string found;  // what the name query then finds
    } cases[] = {
        {"Virsel_Demo ", sqlserver::kDatabaseExists, "Virsel_Demo"},
        {"VIRSEL_demo   ", sqlserver::kDatabaseExists, "Virsel_Demo"},
        {"   ", sqlserver::kEmptyName, ""},
        {" Virsel_Demo", 0, " Virsel_Demo"},
        {"Другая  ", 0, "Другая"},
    };
    auto connection = connect();
    // A counter gives each restore its own target files, so that a successful restore never finds
    // its files taken by an earlier case.
    int file = 0;
    for (const auto& c : cases) {
        const std::string files = target(std::to_string(++file));
        EXPECT_EQ(nativeErrorOf([&] {
                      connection->Execute(restoreText(c.name, files + ".mdf", files + ".ldf"));
                  }),
                  c.restored)
            << "'" << c.name << "'";
        // The query uses the same name as given; the blanks-only name matches no database and
        // returns no rows.
        EXPECT_EQ(
            firstColumn(*connection, "select * from sys.databases where (name = '" + c.name + "')"),
            c.found)
            << "'" << c.name << "'";
    }
}

TEST_F(StandInServer, LogKeepsEveryText) {
    // The log is created before the connection opens and then holds one text, so opening a
    // connection records no statement text.
    sqlserver::StatementLog log;
    auto connection = connect();
    connection->Execute("select * from sys.databases");
    EXPECT_EQ(log.texts(), std::vector<std::string>{"select * from sys.databases"});
}

}  // namespace
}  // namespace kalvik::test
