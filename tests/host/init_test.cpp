// kalvik init: a new database with the schema and procedures and no rows, on which a billing month
// runs and adds no result row; anything already at the path is refused and left as it was.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/commands.hpp"
#include "platform/ado/connection.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "tests/host/kalvik_command.hpp"

namespace {

namespace fs = std::filesystem;
using kalvik_host_test::KalvikCommand;
using kalvik_host_test::Outcome;

// How many rows each table of the database holds, the journal aside.
std::vector<std::pair<std::string, int32_t>> rowsPerTable(const std::string& connectionString) {
    // Tables come from sqlite_master by name, leaving out FSB and procedures, and each is counted
    // through host::tableRows on the same connection string. Ordering by name makes two calls on
    // an unchanged database equal as vectors.
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(connectionString);
    const auto tables = connection->Execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('FSB', "
        "'procedures') ORDER BY name");
    std::vector<std::pair<std::string, int32_t>> counts;
    // A database with no tables other than the two left out gives an empty vector.
    for (; !tables->EndOfFile(); tables->MoveNext()) {
        const std::string table = oleaut::CStr(tables->Fields("name").Value());
        counts.emplace_back(table, host::tableRows(connectionString, table));
    }
    tables->Close();
    connection->Close();
    return counts;
}

TEST_F(KalvikCommand, InitMakesADatabaseOnWhichAMonthWritesNoResultRow) {
    const fs::path file = folder.path() / "own.db";
    const Outcome made = run({"init", file.string()});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string connection = ado::sqliteConnectionString(file);
    const auto empty = rowsPerTable(connection);
    // More than 20 tables shows the schema was made, so the all-zero counts below cannot be met by
    // a file with no tables.
    EXPECT_GT(empty.size(), 20u);
    for (const auto& [table, rows] : empty)
        EXPECT_EQ(rows, 0) << table;

    ASSERT_EQ(run({"register"}).status, 0);
    // The str: prefix passes the connection string to each call as a String.
    const std::string c = "str:" + connection;
    const std::vector<std::vector<std::string>> month = {
        {"Vent", "CalculationVent", c, "int:3"},
        {"Potr", "Calc_Potr", c, "int:3", "str:Санкт-Петербург", "true"},
        {"Poteri_vneshn", "Obnovl_mest_Poter", c, "int:6"},
        {"Ras_Vent", "Ras_Calc_Vent", c, "int:0", "int:3", "int:3", "int:3", "str:", "2009-01-01",
         "2009-01-31", "int:0", "int:0"},
        {"Ras_Potr", "Ras_Calc_Potr", c, "int:0", "int:3", "int:3", "int:3", "str:", "str:", "0.18",
         "0.05", "2009-01-01", "2009-01-31", "int:0", "int:0", "int:0"},
        {"Ras_Potr_Par", "Расчет_Пар_ADO", c, "int:0", "int:3", "int:3", "int:3", "2009-01-01",
         "2009-01-31", "str:", "int:0"},
    };
    // words is a copy, so "call" goes in front of it without changing month, and words[0] is still
    // the class when traced.
    for (std::vector<std::string> words : month) {
        SCOPED_TRACE(words[0] + "." + words[1]);
        words.insert(words.begin(), "call");
        const Outcome called = run(words);
        EXPECT_EQ(called.status, 0) << called.err;
    }
    // Equal vectors mean the same tables with the same counts, so a row written or a table made by
    // any call of the month fails here.
    EXPECT_EQ(rowsPerTable(connection), empty);
}

// What is at the path, made before and compared after: its kind and content, or its link.
struct Planted {
    const char* what;
    std::function<void(const fs::path&)> plant;
    // For example, "-wal" with path p6.db makes the refused name p6.db-wal; an empty suffix means
    // the path itself.
    const char* at;  // the name refused, relative to the path's
};

// lstat does not follow a link, so a link is reported by its target and a dangling link is no
// failure. A FIFO is tested before the file branch so it is never opened, since opening it to read
// waits for a writer. Anything else, such as a socket or device, is read as a file.
std::string stateOf(const fs::path& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) return "absent";
    if (S_ISLNK(found.st_mode)) return "link to " + fs::read_symlink(path).string();
    if (S_ISFIFO(found.st_mode)) return "fifo";
    if (S_ISDIR(found.st_mode)) return "folder";
    return "file " + testing_support::fileContents(path);
}

TEST_F(KalvikCommand, InitRefusesAPathWhereAnythingIs) {
    const fs::path other = folder.path() / "other.txt";
    // The link cases point at this file, and its content is checked after each run, so init never
    // writes through a link.
    std::ofstream(other) << "someone's";
    const Planted cases[] = {
        {"a file", [](const fs::path& p) { std::ofstream(p) << "mine"; }, ""},
        {"an empty file", [](const fs::path& p) { std::ofstream{p}; }, ""},
        {"a link to a file", [&](const fs::path& p) { fs::create_symlink(other, p); }, ""},
        {"a dangling link",
         [&](const fs::path& p) { fs::create_symlink(folder.path() / "none", p); }, ""},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, ""},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, ""},
        {"a WAL beside it", [](const fs::path& p) { std::ofstream(p.string() + "-wal") << "w"; },
         "-wal"},
        {"a dangling link as its journal",
         [&](const fs::path& p) {
             fs::create_symlink(folder.path() / "none", p.string() + "-journal");
         },
         "-journal"},
    };
    // Each case gets its own name (p0.db, p1.db and so on), so what one case planted is never at
    // another case's path.
    int n = 0;
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = folder.path() / ("p" + std::to_string(n++) + ".db");
        c.plant(path);
        const fs::path refused = path.string() + c.at;
        // When at is empty, refused is the path itself and its state appears twice. The WAL case
        // records both the absent path and its side file.
        const std::string before = stateOf(path) + "|" + stateOf(refused);
        const Outcome outcome = run({"init", path.string()});
        EXPECT_EQ(outcome.status, 1);
        // Only the start is checked: the error code and message, the refused name and a space. The
        // reason after it differs by case and is left unchecked.
        EXPECT_EQ(outcome.err.rfind("error 58: File already exists: " + refused.string() + " ", 0),
                  0u)
            << outcome.err;
        // Neither the path nor the refused name changed, so nothing was written, removed or
        // replaced.
        EXPECT_EQ(stateOf(path) + "|" + stateOf(refused), before);
        EXPECT_EQ(stateOf(other), "file someone's");
    }
}

}  // namespace
