// Writes docs/database.md, the database contract of the library: each calculation with what it
// reads and writes (the library's own column lists and database names), then every table of the
// schema with its columns and declared types and every procedure with its parameters (the
// demonstration's schema, as kalvik init makes it). Fails naming a table, procedure or column of
// the contract that the schema lacks.
//   kalvik_database_doc OUTPUT

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo/empty_database.hpp"
#include "docs/contract/contract.hpp"
#include "platform/ado/connection.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/oleaut/error.hpp"

namespace {

using kalvik::contract::Access;
using kalvik::contract::Calculation;
using kalvik::contract::Names;

struct Column {
    std::string name;
    std::string type;
};

// Both maps are sorted by name, so the document lists tables and procedures alphabetically. Each
// table's columns keep the cid order of the query.
struct Schema {
    std::map<std::string, std::vector<Column>> tables;
    std::map<std::string, Names> procedures;  // name -> its parameters, in order of first use
};

// The parameters of a procedure's body: each @name once, in order of first use.
Names parametersOf(const std::string& body) {
    Names found;
    // The search resumes one past each '@', so "@@a" first yields the lone "@", which is dropped,
    // and then "@a".
    for (size_t at = body.find('@'); at != std::string::npos; at = body.find('@', at + 1)) {
        size_t end = at + 1;
        // A name runs over letters, digits, '_' and any byte of 0x80 or above, so a UTF-8 Cyrillic
        // name such as @Нач stays whole.
        while (end < body.size() &&
               (std::isalnum(static_cast<unsigned char>(body[end])) || body[end] == '_' ||
                static_cast<unsigned char>(body[end]) >= 0x80))
            ++end;
        const std::string name = body.substr(at, end - at);
        // The kept name includes the '@'. A body "SELECT @x, @Нач, @x" gives {"@x", "@Нач"}.
        if (name.size() > 1 && std::find(found.begin(), found.end(), name) == found.end())
            found.push_back(name);
    }
    return found;
}

// A text field of the current row; Null reads as "".
std::string textOf(ado::Recordset& rows, std::string_view column) {
    const oleaut::Variant value = rows.Fields(column).Value();
    return value.isNull() ? std::string() : oleaut::CStr(value);
}

// The tables with their declared columns and the procedures, read through the database layer.
Schema readSchema(const std::filesystem::path& file) {
    auto connection = std::make_shared<ado::Connection>();
    connection->Open(ado::sqliteConnectionString(file));
    Schema schema;
    // Excludes SQLite's internal tables, escaping '_' because it is a LIKE wildcard. Also excludes
    // the procedures table, whose rows are read as procedures by the second query. Ordering by
    // table and then cid lets push_back keep declaration order.
    const auto columns = connection->Execute(
        "SELECT m.name AS tbl, c.name AS col, c.type AS typ FROM sqlite_master AS m, "
        "pragma_table_info(m.name) AS c WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' AND m.name <> 'procedures' ORDER BY m.name, c.cid");
    for (; !columns->EndOfFile(); columns->MoveNext())
        schema.tables[textOf(*columns, "tbl")].push_back(
            {textOf(*columns, "col"), textOf(*columns, "typ")});
    const auto procedures = connection->Execute("SELECT name, body FROM procedures ORDER BY name");
    for (; !procedures->EndOfFile(); procedures->MoveNext())
        schema.procedures[textOf(*procedures, "name")] = parametersOf(textOf(*procedures, "body"));
    // Closed before returning, because main removes the folder holding the file once the document
    // is made.
    connection->Close();
    return schema;
}

std::string quoted(const std::string& name) {
    return "`" + name + "`";
}

// Who uses a table or procedure beside the calculations.
const std::string kJournal = "the journal";

// The separator goes between items only: {"A", kJournal} with ", " gives "`A`, the journal".
std::string joined(const Names& names, const std::string& separator) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : separator) + (name == kJournal ? name : quoted(name));
    return text;
}

bool hasColumn(const std::vector<Column>& columns, const std::string& name) {
    return std::any_of(columns.begin(), columns.end(),
                       [&](const Column& c) { return c.name == name; });
}

// The columns of a list that the table of the access has, for a list shared with another source.
Access narrowed(const Schema& schema, Access access) {
    // Only flagged accesses are narrowed, and the first object is the table. If that object is not
    // a table of the schema, the list stays whole, so check still reports it.
    if (!access.columnsTheTableHas) return access;
    const auto table = schema.tables.find(access.objects.front());
    if (table == schema.tables.end()) return access;
    // With columns {a, b, c} and a table holding a and c, the access keeps {a, c}. This runs
    // before check, so the columns a shared list names beyond this table are not faults.
    std::erase_if(access.columns,
                  [&](const std::string& name) { return !hasColumn(table->second, name); });
    return access;
}

// What a calculation names must be in the schema: a table's columns where it is a table.
void check(const Schema& schema, const Access& access, std::vector<std::string>& faults) {
    // Collects every mismatch rather than stopping at the first, so one run names them all.
    // Procedures are checked by name only, because their columns are not in the schema.
    for (const std::string& object : access.objects) {
        const auto table = schema.tables.find(object);
        if (table == schema.tables.end()) {
            if (!schema.procedures.contains(object))
                faults.push_back(object + " is neither a table nor a procedure of the schema");
            continue;
        }
        for (const std::string& column : access.columns) {
            if (!hasColumn(table->second, column))
                faults.push_back(object + " has no column " + column);
        }
    }
}

void writeAccess(std::ostream& out, const Schema& schema, const Access& access) {
    // Objects run in order are joined with " then "; variants one of which is used are joined with
    // " or ".
    out << "- " << access.how << ": " << joined(access.objects, access.inOrder ? " then " : " or ");
    Names parameters;
    // Merges the parameters of every procedure among the objects, each once, in order of first
    // appearance; table objects add none.
    for (const std::string& object : access.objects) {
        if (const auto found = schema.procedures.find(object); found != schema.procedures.end())
            for (const std::string& p : found->second)
                if (std::find(parameters.begin(), parameters.end(), p) == parameters.end())
                    parameters.push_back(p);
    }
    if (!parameters.empty()) out << " (parameters " << joined(parameters, ", ") << ")";
    if (!access.when.empty()) out << ", " << access.when;
    if (!access.columns.empty()) out << ";\n  columns " << joined(access.columns, ", ");
    out << "\n";
}

std::string document(const Schema& schema) {
    // Each access is narrowed before checking, so the check and the written column lists both see
    // only the columns the table has.
    std::vector<Calculation> all = kalvik::contract::calculations();
    for (Calculation& c : all)
        for (Access& a : c.accesses)
            a = narrowed(schema, std::move(a));
    const std::vector<Access> journal = kalvik::contract::journal();
    std::vector<std::string> faults;
    std::map<std::string, Names> users;  // procedure or table -> the calculations naming it
    for (const Calculation& c : all)
        for (const Access& a : c.accesses) {
            check(schema, a, faults);
            // A calculation can name the same object in several accesses, so it is added to that
            // object's users only once.
            for (const std::string& object : a.objects)
                if (std::find(users[object].begin(), users[object].end(), c.name) ==
                    users[object].end())
                    users[object].push_back(c.name);
        }
    for (const Access& a : journal) {
        check(schema, a, faults);
        for (const std::string& object : a.objects)
            users[object].push_back(kJournal);
    }
    // Throws before anything is written, so a contract that does not fit the schema produces no
    // document.
    if (!faults.empty()) {
        std::string text = "the contract does not fit the schema:";
        for (const std::string& fault : faults)
            text += "\n  " + fault;
        throw std::runtime_error(text);
    }

    std::ostringstream out;
    out << "# The database contract\n\n"
           "Generated by `kalvik_database_doc` from the library's column lists and the schema of "
           "demo/; a test keeps this file equal to what it makes.\n\n"
           "A calculation reads the rows of stored procedures and writes result rows (appended "
           "one by one, each call a whole new set) or the rows it read (written back in place). "
           "Every name is spelt as the database has it, blanks and mixed Latin and Cyrillic "
           "letters included. `kalvik init PATH` makes a database with every table and procedure "
           "below and no rows. A procedure is a row of the table `procedures(name, body)`: its "
           "body's statements, the rows of the last one that returns rows being its rows, its "
           "parameters written `@name` (see [demo/README.md](../demo/README.md)).\n\n"
           "## The journal\n\n"
           "Each calculation journals its start, its phases and its end through "
           "`Open_RST.LogFileVs_FSB`:\n\n";
    // The journal comes first, then the calculations in the order calculations() returns them,
    // then the tables and procedures sorted by name.
    for (const Access& a : journal)
        writeAccess(out, schema, a);
    out << "\n## Calculations\n\nIn the order a billing month runs them, each revision after its "
           "method.\n";
    for (const Calculation& c : all) {
        out << "\n### `" << c.name << "`\n\n";
        for (const Access& a : c.accesses)
            writeAccess(out, schema, a);
    }
    out << "\n## Tables\n";
    for (const auto& [table, columns] : schema.tables) {
        out << "\n### `" << table << "`\n\n";
        // A table that no calculation or journal access names gets no "Used by" line.
        if (const auto found = users.find(table); found != users.end())
            out << "Used by " << joined(found->second, ", ") << ".\n\n";
        out << "| column | type |\n|---|---|\n";
        for (const Column& column : columns)
            out << "| `" << column.name << "` | " << column.type << " |\n";
    }
    out << "\n## Procedures\n\n| procedure | parameters | run by |\n|---|---|---|\n";
    for (const auto& [procedure, parameters] : schema.procedures) {
        const auto found = users.find(procedure);
        // A procedure nobody runs gets an empty "run by" cell rather than a missing one, so the
        // table row keeps its three cells.
        out << "| `" << procedure << "` | " << joined(parameters, ", ") << " | "
            << (found == users.end() ? "" : joined(found->second, ", ")) << " |\n";
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with status 2 for wrong usage, 1 for any failure and 0 once the document is written.
    if (argc != 2) {
        std::cerr << "usage: kalvik_database_doc OUTPUT\n";
        return 2;
    }
    // A folder of this run's own, made exclusively: what is removed at the end is only what it
    // made.
    std::string pattern = (std::filesystem::temp_directory_path() / "kalvik-database-doc-XXXXXX");
    // mkdtemp replaces the XXXXXX in place and creates the folder, failing rather than reusing an
    // existing one. This is why pattern must be a writable string.
    if (!mkdtemp(pattern.data())) {
        std::cerr << "error: cannot make a temporary folder\n";
        return 1;
    }
    const std::filesystem::path folder = pattern;
    try {
        const std::filesystem::path file = folder / "schema.db";
        kalvik::demo::createEmptyDatabase(file.string());
        const std::string text = document(readSchema(file));
        // The folder is removed before the output is written, so only the document outlives a
        // successful run.
        std::filesystem::remove_all(folder);
        std::ofstream(argv[1], std::ios::binary) << text;
        return 0;
    } catch (const oleaut::Error& e) {
        // Database layer errors print their number and description. Any other exception, including
        // the contract mismatch thrown by document, prints its what() text.
        std::cerr << "error " << e.number() << ": " << e.description() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
    }
    std::error_code ignored;
    // The error code form keeps a failed removal from throwing out of main after the error has
    // already been reported.
    std::filesystem::remove_all(folder, ignored);
    return 1;
}
