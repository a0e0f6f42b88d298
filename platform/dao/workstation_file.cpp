/*
 * Creates, opens and reads workstation files through the SQLite file's run() calls.
 * openWorkstationFile decides what counts as one: a regular file that passes the SQLite
 * application-id check and has a dao_properties table. Properties and links live in engine tables
 * keyed by name with letter case ignored, so setProperty replaces a value whatever the case of the
 * name, and writeLink fails on a name that is already linked. A link's column list is stored as
 * one text with a newline between names.
 */
#include "platform/dao/workstation_file.hpp"

#include <algorithm>
#include <iterator>

#include "platform/ado/sqlite_provider.hpp"
#include "platform/dao/dao_errors.hpp"
#include "platform/oleaut/letter_case.hpp"

namespace dao {
namespace {

using ado::sqlite::File;
using oleaut::Variant;

// NOCASE primary keys make "locale" and "Locale" one property and one link. Modules start with
// Compiled 0 unless it is given.
constexpr const char* kEngineSchema =
    "CREATE TABLE dao_properties(Name TEXT PRIMARY KEY COLLATE NOCASE, Value TEXT);"
    "CREATE TABLE dao_links(Name TEXT PRIMARY KEY COLLATE NOCASE, Connect TEXT NOT NULL, "
    "SourceTableName TEXT NOT NULL, Attributes INTEGER NOT NULL, Columns TEXT NOT NULL);"
    "CREATE TABLE dao_indexes(Name TEXT PRIMARY KEY COLLATE NOCASE, TableName TEXT NOT NULL, "
    "Fields TEXT NOT NULL, IsPrimary INTEGER NOT NULL);"
    "CREATE TABLE dao_modules(Name TEXT PRIMARY KEY COLLATE NOCASE, Source TEXT, "
    "Compiled INTEGER NOT NULL DEFAULT 0);";

// A column name that itself held a newline would come back as two names.
constexpr char kColumnSeparator = '\n';

// The engine's own tables, as kEngineSchema makes them.
constexpr std::string_view kEngineTables[] = {"dao_properties", "dao_links", "dao_indexes",
                                              "dao_modules"};

}  // namespace

bool isEngineTable(std::string_view name) {
    // Four names are compared, with letter case ignored.
    return std::any_of(
        std::begin(kEngineTables), std::end(kEngineTables),
        [&](std::string_view engine) { return oleaut::sameTextIgnoringCase(name, engine); });
}

// {"a", "b"} gives "a\nb", and an empty list gives "".
std::string joinColumns(const std::vector<std::string>& columns) {
    std::string joined;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) joined += kColumnSeparator;
        joined += columns[i];
    }
    return joined;
}

// "a\nb" gives {"a", "b"}, "" gives {} (so an empty list comes back empty), and "a\n" gives {"a"}.
// A list holding only "" joins to "" and so comes back empty.
std::vector<std::string> splitColumns(const std::string& joined) {
    std::vector<std::string> columns;
    size_t start = 0;
    while (start < joined.size()) {
        size_t end = joined.find(kColumnSeparator, start);
        if (end == std::string::npos) end = joined.size();
        columns.push_back(joined.substr(start, end - start));
        // The position steps past the separator; at the last name, end is size() and start becomes
        // size()+1, which ends the loop.
        start = end + 1;
    }
    return columns;
}

std::unique_ptr<File> openWorkstationFile(const std::filesystem::path& path, File::Mode mode) {
    std::error_code ec;
    // A folder, a missing path or an error while looking all fail as not found.
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw daoError(kFileNotFound, "Could not find file " + jetQuotedPath(path.string()) + ".");
    }
    std::unique_ptr<File> file;
    // The file is opened only when the application-id check passes; otherwise it stays null and
    // falls through to the unrecognized-format error.
    if (ado::sqliteApplicationId(path.string())) file = std::make_unique<File>(path, mode);
    // dao_properties is the marker: a SQLite file without it is unrecognized, and the opened file
    // is dropped.
    if (!file || !file->hasTable("dao_properties")) {
        throw daoError(kUnrecognizedFormat,
                       "Unrecognized database format " + jetQuotedPath(path.string()) + ".");
    }
    return file;
}

void createEngineTables(File& file, const std::string& locale) {
    // Plain CREATE TABLE statements, so running this on a file that already has the engine's
    // tables fails.
    file.run(kEngineSchema);
    setProperty(file, "Locale", locale);
}

void makeWorkstationFile(const std::filesystem::path& path, const WorkstationContents& contents) {
    // The file is created new; the local tables come after the engine's tables, with an empty
    // Locale.
    File file(path, File::Mode::Create);
    createEngineTables(file, "");
    // Each statement runs as given, so one may insert rows as well as create tables.
    for (const std::string& sql : contents.localTables)
        file.run(sql);
    for (const Link& link : contents.links)
        writeLink(file, link);
    for (const Module& module : contents.modules) {
        // Every module starts uncompiled.
        file.run("INSERT INTO dao_modules(Name, Source, Compiled) VALUES (?, ?, 0)",
                 {Variant(module.name), Variant(module.source)});
    }
}

std::vector<Link> readLinks(File& file) {
    const ado::RowSet rows =
        file.run("SELECT Name, Connect, SourceTableName, Attributes, Columns FROM dao_links");
    std::vector<Link> links;
    for (size_t row = 0; row < rows.rowCount(); ++row) {
        Link link;
        link.name = ado::sqlite::textAt(rows, row, 0);
        link.connect = ado::sqlite::textAt(rows, row, 1);
        link.sourceTableName = ado::sqlite::textAt(rows, row, 2);
        // The cells are row-major with five to a row, so Attributes of row r is at r*5+3 (row 2
        // gives 13), converted with CLng.
        link.attributes = oleaut::CLng(rows.cells.get(row * 5 + 3));
        link.columns = splitColumns(ado::sqlite::textAt(rows, row, 4));
        links.push_back(std::move(link));
    }
    return links;
}

void writeLink(File& file, const Link& link) {
    // Values go in the table's column order: Name, Connect, SourceTableName, Attributes, Columns.
    // A name already linked fails on the primary key.
    file.run("INSERT INTO dao_links VALUES (?, ?, ?, ?, ?)",
             {Variant(link.name), Variant(link.connect), Variant(link.sourceTableName),
              Variant(link.attributes), Variant(joinColumns(link.columns))});
}

std::string property(File& file, const std::string& name) {
    std::optional<std::string> value = findProperty(file, name);
    // A missing property fails as item not found; findProperty gives nothing instead.
    if (!value) throw daoError(kItemNotFound, "Property " + jetQuoted(name) + " not found.");
    return std::move(*value);
}

std::optional<std::string> findProperty(File& file, const std::string& name) {
    const ado::RowSet rows =
        file.run("SELECT Value FROM dao_properties WHERE Name = ?", {Variant(name)});
    if (rows.rowCount() == 0) return std::nullopt;
    return ado::sqlite::textAt(rows, 0, 0);
}

void removeProperty(File& file, const std::string& name) {
    file.run("DELETE FROM dao_properties WHERE Name = ?", {Variant(name)});
}

void setProperty(File& file, const std::string& name, const std::string& value) {
    // INSERT OR REPLACE swaps out the row with the same key, so a name is never kept twice.
    file.run("INSERT OR REPLACE INTO dao_properties VALUES (?, ?)",
             {Variant(name), Variant(value)});
}

void compileModules(File& file) {
    // Every module is marked compiled, and the sources stay.
    file.run("UPDATE dao_modules SET Compiled = 1");
}

void makeCompiledCopy(File& file) {
    // The sources are dropped and MDE is set before VACUUM, so that the rewrite leaves no free
    // pages still holding the old sources.
    file.run("UPDATE dao_modules SET Source = NULL, Compiled = 1");
    setProperty(file, "MDE", "T");
    file.run("VACUUM");
}

}  // namespace dao
