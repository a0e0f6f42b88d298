// Relinking workstation files to the demonstration database, worked by hand from its list: links
// and indexes per file, the connection row, the server's stamp, the progress lines, and what each
// failure leaves behind.

#include "installer/form1/relink.hpp"
#include "installer/demo_tree/tree.hpp"

#include "platform/ado/sqlite_file.hpp"
#include "platform/dao/database_test_seam.hpp"
#include "platform/dao/engine.hpp"
#include "platform/sqlserver/driver_test_seam.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/mode.hpp"
#include "platform/wsh/shell.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/permission_override.hpp"
#include "tests/support/relink_server.hpp"
#include "tests/support/stopped_child.hpp"
#include "tests/support/temporary_directory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vendrel {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContents;
using testing_support::RelinkServer;

// Connect string that linksOf expects on each ODBC-attached link by default: server Srv1, database
// Virsel_Demo.
const std::string kConnect =
    "ODBC;Driver={SQL Server};Trusted_Connection=Yes;Server=Srv1;Database=Virsel_Demo;";
// Value expected in the ConnectionString column of tbl_str_conn; the INSERT below carries it
// inside double quotes.
const std::string kFrontEnd =
    "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial "
    "Catalog=Virsel_Demo";

// The links of a file as "name<-source", in name order.
std::vector<std::string> linksOf(const fs::path& file, const std::string& connect = kConnect) {
    const auto db = dao::dbEngine().OpenDatabase(file);
    std::vector<std::string> links;
    dao::TableDefList& defs = db->TableDefs();
    for (int32_t i = 0; i < defs.Count(); ++i) {
        const auto def = defs.Item(i);
        // Only ODBC-attached table definitions count, so local tables such as tbl_str_conn and
        // Настройки never appear in the list.
        if (!(def->Attributes & dao::dbAttachedODBC)) continue;
        // A wrong Connect is reported with the table's name, and the link is still listed.
        EXPECT_EQ(def->Connect, connect) << def->Name;
        links.push_back(def->Name + "<-" + def->SourceTableName);
    }
    // The database is closed before returning, so the tests open the file afresh for their later
    // checks.
    db->Close();
    // Sorted so the comparison does not depend on the order of TableDefs.
    std::sort(links.begin(), links.end());
    return links;
}

// The rows of a query on an SQLite file, each as its cells joined by "|".
std::vector<std::string> rowsOf(const fs::path& file, const std::string& sql) {
    // Opened read-only so that checking a file cannot change it.
    ado::sqlite::File db(file, ado::sqlite::File::Mode::ReadOnly);
    const ado::RowSet rows = db.run(sql);
    std::vector<std::string> result;
    for (size_t row = 0; row < rows.rowCount(); ++row) {
        std::string line;
        for (size_t column = 0; column < rows.columns->size(); ++column)
            line += (column ? "|" : "") + ado::sqlite::textAt(rows, row, column);
        result.push_back(line);
    }
    return result;
}

// Sorted as linksOf returns them; two links take the same source table ПериодРасчета.
const std::vector<std::string> kDogLinks = {"Журнал<-FSB", "Периоды без ключа<-ПериодРасчета",
                                            "Периоды расчета<-ПериодРасчета",
                                            "Потребители<-Потребители", "Тарифы<-Тарифы"};

class Relink : public ::testing::Test {
  protected:
    // The tmp folder exists before TEMP points at it, and the script host is /bin/true, so any
    // script the relink starts exits at once with success.
    Relink() {
        fs::create_directories(temporary.path() / "tmp");
        wsh::setScriptHost("/bin/true");
    }

    // Every workstation file goes under MDB, the folder the driver tests hand to
    // relinkWorkstations.
    fs::path workstationFile(const std::string& name, const std::string& code) const {
        const fs::path file = temporary.path() / "MDB" / name;
        fs::create_directories(file.parent_path());
        demo_tree::writeWorkstationFile(file, code);
        return file;
    }

    // Connects to the given database and names server Srv1 with it; tests that need their own
    // server call RelinkMdbTables directly instead.
    Relinked relink(const fs::path& file, const std::string& code,
                    const std::string& database = RelinkServer::kDatabase) {
        const auto connection = server.connect(database);
        return RelinkMdbTables(file.string(), code, *connection, {"Srv1", database}, progress);
    }

    // Members are built in declaration order: the server needs temporary, and progress needs both
    // labels and drawn, so these must stay declared before their users.
    ui::ScopedMode headless{ui::Mode::Headless};
    testing_support::TemporaryDirectory temporary;
    RelinkServer server{temporary.path()};
    testing_support::ScopedEnvironment temp{"TEMP", (temporary.path() / "tmp").string()};
    ui::Form form{{.caption = "Form1", .clientWidth = 8600, .clientHeight = 4380}};
    ui::Label& label9 = form.addLabel({0, 0, 100, 100});
    ui::Label& label8 = form.addLabel({0, 100, 100, 100});
    std::vector<std::pair<std::string, std::string>> drawn;
    // Each redraw records the two label captions as a pair, so drawn is the full history of
    // progress lines.
    RelinkProgress progress{label9, label8,
                            [this] { drawn.emplace_back(label9.Caption(), label8.Caption()); }};
    std::vector<ui::MessageBoxRequest> boxes;
    // Every box is answered Ok and kept, so a test sees each title and text in order.
    ui::ScopedResponder responder{[this](const ui::MessageBoxRequest& request) {
        boxes.push_back(request);
        return ui::Answer::Ok;
    }};
};

TEST_F(Relink, RelinksOneFileOverTheDemonstrationRows) {
    const fs::path file = workstationFile("Dog.mdb", "Dog");
    // Both logs are made before the relink so they catch every statement it sends to the file and
    // to the server.
    dao::ExecuteLog executed;
    sqlserver::StatementLog statements;
    EXPECT_EQ(relink(file, "Dog"), Relinked::Whole);
    EXPECT_TRUE(boxes.empty());

    // The server's list is stamped and read before the file changes.
    const std::vector<std::string> sent = {
        " Update [001_Таблицы_АРМов]   SET [001_Таблицы_АРМов].[SQLServer] = 'Srv1' ,      "
        "[001_Таблицы_АРМов].[SQLDatabase] = 'Virsel_Demo';",
        "select * from [001_Таблицы_АРМов] where (([АРМ] like '%Dog%') AND "
        "(([001_Таблицы_АРМов].[Нал])=0) AND (([001_Таблицы_АРМов].[Резерв1])='0'))"};
    std::vector<std::string> received = statements.texts();
    // The links' source tables are read as table requests.
    std::erase_if(received,
                  [](const std::string& text) { return text.find("001_") == std::string::npos; });
    EXPECT_EQ(received, sent);
    // DISTINCT returns a single row, so every row of the list now names Srv1 and Virsel_Demo.
    EXPECT_EQ(rowsOf(server.dataFile(),
                     "SELECT DISTINCT SQLServer, SQLDatabase FROM [001_Таблицы_АРМов]"),
              std::vector<std::string>{"Srv1|Virsel_Demo"});

    // Both stale links dropped, the row rewritten, the key names trimmed, no index without the
    // first key.
    const std::vector<std::string> jet = {
        "DROP TABLE [Договоры_старые]",
        "DROP TABLE [Потребители]",
        "DELETE tbl_str_conn.* FROM tbl_str_conn",
        "INSERT INTO tbl_str_conn ( ConnectionString, ServerName, DBName )SELECT \"" + kFrontEnd +
            "\" AS ConnectionString, \"Srv1\" AS ServerName, \"Virsel_Demo\" AS DBName;",
        "CREATE  INDEX [Ind_Потребители] ON [Потребители] ([Npotr]) WITH PRIMARY;",
        "CREATE  INDEX [Ind_Тарифы] ON [Тарифы] ([NTAX]) WITH PRIMARY;",
        "CREATE  INDEX [Ind_Периоды расчета] ON [Периоды расчета] ([id], [План]) WITH PRIMARY;",
        "CREATE  INDEX [Ind_Журнал] ON [Журнал] ([id]) WITH PRIMARY;"};
    // Two drops, the delete and the insert come first; then four indexes follow for the five
    // links, because Периоды без ключа gets none.
    EXPECT_EQ(executed.texts(), jet);
    EXPECT_EQ(linksOf(file), kDogLinks);
    EXPECT_EQ(rowsOf(file, "SELECT * FROM tbl_str_conn"),
              std::vector<std::string>{kFrontEnd + "|Srv1|Virsel_Demo"});
    // The settings row is unchanged by the relink.
    EXPECT_EQ(rowsOf(file, "SELECT Имя FROM Настройки"), std::vector<std::string>{"АРМ"});

    // Nine redraws: the file name alone, one line per dropped table, one per link counted out of
    // five, then both labels cleared.
    const std::vector<std::pair<std::string, std::string>> expectedDrawn = {
        {"Dog.mdb", ""},
        {"Dog.mdb", "Удаление таблицы из 'Dog.mdb'   Договоры_старые"},
        {"Dog.mdb", "Удаление таблицы из 'Dog.mdb'   Потребители"},
        {"Dog.mdb", "Присоединение таблицы 1/5  Потребители"},
        {"Dog.mdb", "Присоединение таблицы 2/5  Тарифы"},
        {"Dog.mdb", "Присоединение таблицы 3/5  Периоды расчета"},
        {"Dog.mdb", "Присоединение таблицы 4/5  Периоды без ключа"},
        {"Dog.mdb", "Присоединение таблицы 5/5  Журнал"},
        {"", ""}};
    EXPECT_EQ(drawn, expectedDrawn);
}

TEST_F(Relink, AKeyListWithAGapKeepsTheKeysAroundIt) {
    const fs::path file = workstationFile("Dg_Rs.mdb", "Dg_Rs");
    dao::ExecuteLog executed;
    EXPECT_EQ(relink(file, "Dg_Rs"), Relinked::Whole);
    // at(4) is the first index after the two drops, the delete and the insert; it throws and fails
    // the test if fewer statements ran.
    EXPECT_EQ(
        executed.texts().at(4),
        "CREATE  INDEX [Ind_ОтключенияПотр] ON [ОтключенияПотр] ([id], [Npotr]) WITH PRIMARY;");
}

// A failure: what it sets up, the boxes it shows, whether the file counts and what it holds.
struct FailureCase {
    const char* what;
    // Gets the workstation file and the server's data file, so a case can damage either one before
    // the relink.
    std::function<void(const fs::path& file, const fs::path& database)> setUp;
    const char* code;
    const char* database;
    std::vector<std::string> boxes;  // title, then text, of each box
    // Expected result; for InPart the relink goes on after its box, and for None the file must
    // stay as it was.
    Relinked relinked;
    // Compared only when the result is not None.
    std::vector<std::string> links;  // unless untouched
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class RelinkFailure : public Relink, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RelinkFailure, ShowsItsBoxAndGoesOnOrLeavesTheFile) {
    const FailureCase& c = GetParam();
    const fs::path file = workstationFile("Dog.mdb", "Dog");
    // The set-up runs before the contents are saved, so "untouched" means unchanged since the
    // case's own damage.
    c.setUp(file, server.dataFile());
    const std::string before = fileContents(file);
    EXPECT_EQ(relink(file, c.code, c.database), c.relinked);
    std::vector<std::string> shown;
    for (const ui::MessageBoxRequest& box : boxes) {
        shown.push_back(box.title);
        shown.push_back(box.text);
    }
    std::vector<std::string> expected = c.boxes;
    for (std::string& text : expected) {
        // Six is the length of "{file}", which is replaced by the real path, so the format error
        // names the file actually used.
        if (const std::size_t at = text.find("{file}"); at != std::string::npos)
            text.replace(at, 6, file.string());
    }
    EXPECT_EQ(shown, expected);
    // A file that was partly or wholly relinked is judged by its links; otherwise it must match
    // byte for byte.
    if (c.relinked != Relinked::None) {
        EXPECT_EQ(linksOf(file), c.links);
    } else {
        EXPECT_EQ(fileContents(file), before) << "the file is left untouched";
    }
    // Whatever the failure, the last redraw clears both labels.
    EXPECT_EQ(drawn.back(), (std::pair<std::string, std::string>{"", ""}));
}

// Set-up for the cases that need no damage.
void noChange(const fs::path&, const fs::path&) {}

void runOn(const fs::path& file, const std::string& sql) {
    ado::sqlite::File db(file, ado::sqlite::File::Mode::ReadWrite);
    db.run(sql);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RelinkFailure,
    ::testing::Values(
        FailureCase{"a link named like a local table",
                    [](const fs::path& file, const fs::path&) {
                        // A local table with the link's name blocks only that link: box 3012,
                        // result InPart, and Тарифы missing from the links.
                        runOn(file, "CREATE TABLE Тарифы(NTAX INTEGER)");
                    },
                    "Dog",
                    "Virsel_Demo",
                    {"Error in DeleteLinks()", "3012: Object 'Тарифы' already exists."},
                    Relinked::InPart,
                    {"Журнал<-FSB", "Периоды без ключа<-ПериодРасчета",
                     "Периоды расчета<-ПериодРасчета", "Потребители<-Потребители"}},
        FailureCase{
            "a missing source",
            [](const fs::path&, const fs::path& database) { runOn(database, "DROP TABLE FSB"); },
            "Dog",
            "Virsel_Demo",
            {"Error in DeleteLinks()", "3011: The engine could not find the object 'FSB'."},
            Relinked::InPart,
            {"Периоды без ключа<-ПериодРасчета", "Периоды расчета<-ПериодРасчета",
             "Потребители<-Потребители", "Тарифы<-Тарифы"}},
        FailureCase{"an empty list",
                    noChange,
                    "Xyz",
                    "Virsel_Demo",
                    {"Vendrel", "таблица '001_Таблицы АРМов пуста!'"},
                    Relinked::None,
                    {}},
        FailureCase{"no workstation file",
                    [](const fs::path& file, const fs::path&) {
                        // The file is replaced by plain text, so opening it fails with 3343 and
                        // the result is None.
                        fs::remove(file);
                        std::ofstream(file) << "not a database";
                    },
                    "Dog",
                    "Virsel_Demo",
                    {"Error in DeleteLinks()", "3343: Unrecognized database format '{file}'."},
                    Relinked::None,
                    {}}),
    kalvik::test::NamedByPrinting{});

// Double quotes are doubled in the file's string literals while the single quote stays; the single
// quote is doubled in the server's SQL while the double quotes stay.
TEST_F(Relink, QuotesInTheNamesAreDoubledInTheirLiterals) {
    const std::string database = "Демо \"Вирсель\" O'Brien";
    // A second server, under its own folder, whose database carries the quoted name.
    RelinkServer quoted{temporary.path() / "quoted", database};
    const fs::path file = workstationFile("Dog.mdb", "Dog");
    dao::ExecuteLog executed;
    sqlserver::StatementLog statements;
    const auto connection = quoted.connect(database);
    EXPECT_EQ(RelinkMdbTables(file.string(), "Dog", *connection, {"Srv1", database}, progress),
              Relinked::Whole);
    EXPECT_EQ(boxes.size(), 0u);
    // The fourth statement is the INSERT, after two drops and the delete.
    EXPECT_EQ(executed.texts().at(3),
              "INSERT INTO tbl_str_conn ( ConnectionString, ServerName, DBName )SELECT "
              "\"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial "
              "Catalog=Демо \"\"Вирсель\"\" O'Brien\" AS ConnectionString, \"Srv1\" AS "
              "ServerName, \"Демо \"\"Вирсель\"\" O'Brien\" AS DBName;");
    // The stamp is the first statement sent to the server.
    EXPECT_EQ(statements.texts().at(0),
              " Update [001_Таблицы_АРМов]   SET [001_Таблицы_АРМов].[SQLServer] = 'Srv1' ,      "
              "[001_Таблицы_АРМов].[SQLDatabase] = 'Демо \"Вирсель\" O''Brien';");
    // The stored row holds the name with its quotes undoubled.
    EXPECT_EQ(rowsOf(file, "SELECT * FROM tbl_str_conn").at(0),
              "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial "
              "Catalog=" +
                  database + "|Srv1|" + database);
    EXPECT_EQ(
        linksOf(file, "ODBC;Driver={SQL Server};Trusted_Connection=Yes;Server=Srv1;Database=" +
                          database + ";"),
        kDogLinks);
}

// The driver over a folder: the files it holds, those relinked (their connection row rewritten),
// the boxes and the builds started.
struct DriverCase {
    const char* what;
    std::vector<std::string> files;
    std::vector<std::string> relinked;
    std::vector<std::string> boxes;
    // Number of entries left in the TEMP folder after the driver runs.
    int builds;
};

void PrintTo(const DriverCase& c, std::ostream* os) {
    *os << c.what;
}

class RelinkDriver : public Relink, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(RelinkDriver, TakesOneSetAndCountsTheFilesRelinked) {
    const DriverCase& c = GetParam();
    const fs::path folder = temporary.path() / "MDB";
    fs::create_directories(folder);
    // Every file is written with code Dog whatever its name, so only the name decides whether the
    // driver takes it.
    for (const std::string& name : c.files)
        workstationFile(name, "Dog");
    const auto connection = server.connect();
    // The folder is passed with a trailing "/".
    const int count = relinkWorkstations(folder.string() + "/", *connection,
                                         {"Srv1", RelinkServer::kDatabase}, progress);
    EXPECT_EQ(count, static_cast<int>(c.relinked.size()));
    std::vector<std::string> relinked;
    for (const std::string& name : c.files) {
        // A file counts as relinked when its only DBName row reads Virsel_Demo.
        if (rowsOf(folder / name, "SELECT DBName FROM tbl_str_conn") ==
            std::vector<std::string>{"Virsel_Demo"}) {
            relinked.push_back(name);
        }
    }
    EXPECT_EQ(relinked, c.relinked);
    std::vector<std::string> shown;
    for (const ui::MessageBoxRequest& box : boxes) {
        // Every box the driver shows is titled Vendrel.
        EXPECT_EQ(box.title, "Vendrel");
        shown.push_back(box.text);
    }
    EXPECT_EQ(shown, c.boxes);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(temporary.path() / "tmp"), fs::directory_iterator()),
        c.builds);
}

// The cases expect .mdb files taken over .mde ones when both exist, case-sensitive masks, one file
// per code, the last by name, and builds only when .mdb files are relinked.
INSTANTIATE_TEST_SUITE_P(
    Folders, RelinkDriver,
    ::testing::Values(
        DriverCase{"mdb and mde",
                   {"Dog.mdb", "Dog.mde", "Ras.mde"},
                   {"Dog.mdb"},
                   {"Успешно присоединено 1 АРМа!"},
                   1},
        DriverCase{"only mde",
                   {"Dog.mde", "Fin.mde"},
                   {"Dog.mde", "Fin.mde"},
                   {"Успешно присоединено 2 АРМа!"},
                   0},
        DriverCase{"none", {"Dog.txt"}, {}, {"Файлов АРМов не найдено!"}, 0},
        DriverCase{"every code",
                   {"Dg_Rs.mdb", "Dog.mdb", "Fin.mdb", "Ras.mdb"},
                   {"Dg_Rs.mdb", "Dog.mdb", "Fin.mdb", "Ras.mdb"},
                   {"Успешно присоединено 4 АРМа!"},
                   4},
        DriverCase{"letter case of the masks",
                   {"Fin.mdb", "Ras.MDB", "dog.mdb"},
                   {"Fin.mdb"},
                   {"Успешно присоединено 1 АРМа!"},
                   1},
        DriverCase{"the last by name",
                   {"Dog.mdb", "Dog_Backup.mdb"},
                   {"Dog_Backup.mdb"},
                   {"Успешно присоединено 1 АРМа!"},
                   1},
        DriverCase{"no code matches", {"Other.mdb"}, {}, {"Успешно присоединено 0 АРМа!"}, 0}),
    kalvik::test::NamedByPrinting{});

TEST_F(Relink, AJournalLeftByAKilledWriterIsRolledBackAndTheFileRelinked) {
    const fs::path folder = temporary.path() / "MDB";
    for (const char* code : {"Dog", "Dg_Rs", "Ras", "Fin"})
        workstationFile(std::string(code) + ".mdb", code);
    const fs::path ras = folder / "Ras.mdb";
    {
        // A writer killed in the middle of a transaction whose pages already reached the file.
        testing_support::StoppedChild writer([&](const std::function<void()>& stop) {
            ado::sqlite::File file(ras, ado::sqlite::File::Mode::ReadWrite);
            file.run(
                "PRAGMA cache_size = 2; BEGIN; CREATE TABLE Прерванная(x); "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                "INSERT INTO Прерванная SELECT randomblob(1000) FROM n");
            stop();
        });
        ASSERT_TRUE(writer.stopped());
    }
    // A precondition: without the journal there is nothing to roll back.
    ASSERT_TRUE(fs::exists(folder / "Ras.mdb-journal"));
    const auto connection = server.connect();
    EXPECT_EQ(relinkWorkstations(folder.string() + "/", *connection,
                                 {"Srv1", RelinkServer::kDatabase}, progress),
              4);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Успешно присоединено 4 АРМа!");
    // The journal is gone and the interrupted table does not exist, so the transaction was rolled
    // back before the file was relinked.
    EXPECT_FALSE(fs::exists(folder / "Ras.mdb-journal"));
    EXPECT_EQ(rowsOf(ras, "SELECT DBName FROM tbl_str_conn"),
              std::vector<std::string>{"Virsel_Demo"});
    EXPECT_EQ(rowsOf(ras, "SELECT name FROM sqlite_master WHERE name = 'Прерванная'"),
              std::vector<std::string>{});
}

TEST_F(Relink, AFolderThatCannotBeWrittenCountsNoFileRelinked) {
    const fs::path folder = temporary.path() / "MDB";
    std::vector<std::string> before;
    for (const char* code : {"Dog", "Dg_Rs", "Ras", "Fin"})
        before.push_back(fileContents(workstationFile(std::string(code) + ".mdb", code)));
    const auto connection = server.connect();
    // The write bits are taken away after the files and the connection exist.
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    int count = -1;
    {
        // Runs the driver without passing over permissions; if the thread cannot give that up, the
        // removed bits would not hold and the test is skipped.
        const testing_support::WithoutPermissionOverride asAUser;
        if (!asAUser.withoutIt())
            GTEST_SKIP() << "this thread cannot give up passing over permissions";
        count = relinkWorkstations(folder.string() + "/", *connection,
                                   {"Srv1", RelinkServer::kDatabase}, progress);
    }
    // Owner write is given back so the folder's files can be removed again.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(count, 0);
    ASSERT_FALSE(boxes.empty());
    // The summary's second line counts the four files that could not be relinked.
    EXPECT_EQ(boxes.back().text, "Успешно присоединено 0 АРМа!\nНе удалось присоединить 4 АРМа!");
    int i = 0;
    for (const char* code : {"Dog", "Dg_Rs", "Ras", "Fin"})
        EXPECT_EQ(fileContents(folder / (std::string(code) + ".mdb")), before[i++]) << code;
}

TEST_F(Relink, TheDatabaseMasterRelinksNoFile) {
    const fs::path folder = temporary.path() / "MDB";
    std::vector<std::string> before;
    for (const char* code : {"Dog", "Dg_Rs", "Ras", "Fin"})
        before.push_back(fileContents(workstationFile(std::string(code) + ".mdb", code)));
    const auto master = server.connect("master");
    EXPECT_EQ(relinkWorkstations(folder.string() + "/", *master, {"Srv1", "master"}, progress), 0);
    // One error box for each of the four files, because master has no list table, then the summary
    // box.
    ASSERT_EQ(boxes.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes[i].title, "Error in DeleteLinks()");
        EXPECT_EQ(boxes[i].text, "-2147217865: Invalid object name '001_Таблицы_АРМов'.");
    }
    EXPECT_EQ(boxes[4].text, "Успешно присоединено 0 АРМа!\nНе удалось присоединить 4 АРМа!");
    int i = 0;
    for (const char* code : {"Dog", "Dg_Rs", "Ras", "Fin"})
        EXPECT_EQ(fileContents(folder / (std::string(code) + ".mdb")), before[i++]) << code;
    // The catalogue keeps its rollback journal: its header's write and read versions stay 1.
    const std::string catalogue =
        fileContents(temporary.path() / "servers" / "Srv1" / "master.mdf");
    // At least 20 bytes are needed for substr(18, 2) to read both bytes.
    ASSERT_GE(catalogue.size(), 20u);
    EXPECT_EQ(catalogue.substr(18, 2), std::string("\x01\x01", 2));
}

}  // namespace
}  // namespace vendrel
