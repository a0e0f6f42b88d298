#pragma once
// The schema of the demonstration: the table procedures(name, body), the tables of every subject
// and the procedures of procedures.sql, run from the SQL files of demo/ (see demo/README.md).

#include <string_view>
#include <vector>

#include "demo/demo_files.hpp"
#include "platform/ado/connection.hpp"

namespace kalvik::demo {

inline constexpr std::string_view kProceduresTable =
    "CREATE TABLE procedures(name TEXT PRIMARY KEY, body TEXT NOT NULL)";

// What a file of demo/ adds: tables (every file not named below), procedures (procedures.sql),
// the small data set (data.sql) or the generator of a large one (generate*.sql).
enum class Role { Tables, Procedures, Data, Generator };
[[nodiscard]] Role roleOf(const DemoFile& file);

// Runs every file of a role in path order, with the bindings as its parameters; a failure names
// the file.
void runFiles(ado::Connection& connection, Role role, const std::vector<ado::Binding>& bindings);

// The procedures table, then every table file and every procedures.sql: the schema and the
// procedures a calculation needs, with no rows.
void writeSchema(ado::Connection& connection);

}  // namespace kalvik::demo
