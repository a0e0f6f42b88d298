/*
 * Opens a SQLite file for this layer's own use and runs statements on it directly, outside the
 * shared handles of Database. The constructor refuses to create over an existing file or to open a
 * missing one. It then reads the schema version, so a busy file, an I/O failure or a non-database
 * fails at once with the file named. run prepares, binds and steps each statement of a text in
 * turn; hasTable, tables and the two copy methods are built on it. FileTransaction begins an
 * immediate transaction when constructed and rolls it back in its destructor unless commit has
 * run.
 */
#include "platform/ado/sqlite_file.hpp"

#include <sqlite3.h>

#include "platform/ado/errors.hpp"
#include "platform/ado/sqlite_database.hpp"
#include "platform/ado/sqlite_open.hpp"
#include "platform/ado/sqlite_values.hpp"
#include "platform/files/held_folder.hpp"

namespace ado::sqlite {
namespace {

[[noreturn]] void failOpen(const std::filesystem::path& path, const std::string& why) {
    throw adoError(
        adErrProviderFailed,
        "cannot open " + pathInQuotes(path.string()) + ": " + reasonAfterNaming(path, why),
        "SQLite");
}

// Create adds SQLITE_OPEN_CREATE to read-write; the return after the switch gives read-only for a
// value outside the enumeration.
int flagsOf(File::Mode mode) {
    switch (mode) {
        case File::Mode::ReadOnly:
            return SQLITE_OPEN_READONLY;
        case File::Mode::ReadWrite:
            return SQLITE_OPEN_READWRITE;
        case File::Mode::Create:
            return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READONLY;
}

}  // namespace

File::File(const std::filesystem::path& path, Mode mode, int busyWaitMs) : path_(path) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    // A Create never opens a file already there, so an existing database is never taken as a new
    // one.
    if (mode == Mode::Create && exists) failOpen(path, "the file exists");
    // Anything but a regular file there is the door's to refuse, saying what it is.
    if (mode != Mode::Create && !exists) failOpen(path, "the file does not exist");
    std::string why;
    db_ = openFile(path, flagsOf(mode) | SQLITE_OPEN_NOMUTEX, why);
    if (!db_) failOpen(path, why);
    // The busy timeout comes before the first read, so a lock another connection holds is waited
    // on for up to busyWaitMs before the read fails as busy.
    sqlite3_busy_timeout(db_, busyWaitMs);
    // Reading the schema version reads the file's header, so a file that is no database fails here
    // rather than at a later statement.
    const int read = sqlite3_exec(db_, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (read != SQLITE_OK) {
        // The reason is taken before the handle is closed, since whyFailed reads it. Only an I/O
        // failure keeps SQLite's reason; any other failure is reported as not a database.
        const std::string failed =
            (read & 0xff) == SQLITE_IOERR ? whyFailed(db_, read) : "the file is not a database";
        // The constructor throws from here on, so no destructor runs: the handle must be closed
        // before either throw.
        sqlite3_close_v2(db_);
        if ((read & 0xff) == SQLITE_BUSY) {
            throw FileBusyError(
                adErrProviderFailed,
                "cannot open " + pathInQuotes(path) + ": another connection holds the file",
                "SQLite");
        }
        failOpen(path, failed);
    }
}

File::~File() {
    sqlite3_close_v2(db_);
}

// The values are bound in order through one counter shared by every statement of the text. When
// several statements return rows, the result keeps only the rows of the last one.
RowSet File::run(const std::string& sql, const std::vector<oleaut::Variant>& values) {
    // The statements are this layer's own: a failure names the file, never the statement's text.
    const std::string what = "a statement on " + pathInQuotes(path_.string());
    std::vector<Binding> bindings;
    bindings.reserve(values.size());
    for (const oleaut::Variant& value : values)
        bindings.push_back({{}, value});
    RowSet result;
    size_t nextPositional = 0;
    const char* rest = sql.c_str();
    const char* end = sql.c_str() + sql.size();
    // Each pass prepares one statement from rest, and tail moves rest past it; text holding no
    // statement (only spaces or ";") prepares to null and is skipped.
    while (rest < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db_, rest, static_cast<int>(end - rest), &raw, &tail);
        if (rc != SQLITE_OK) raise(db_, rc, "preparing " + what);
        rest = tail ? tail : end;
        if (!raw) continue;
        Statement statement(raw);
        bindParameters(raw, bindings, &nextPositional, what);
        const int columnCount = sqlite3_column_count(raw);
        // A statement returning rows replaces the columns and cells of any earlier one.
        // returnsRows stays true once set.
        if (columnCount > 0) {
            result.columns = std::make_shared<const ColumnSet>(describeColumns(raw));
            result.cells.clear();
            result.returnsRows = true;
        }
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            for (int i = 0; i < columnCount; ++i) {
                // Cells are stored row by row, columnCount per row; textAt finds a cell by that
                // layout.
                readInto(raw, i, (*result.columns)[static_cast<size_t>(i)], result.cells);
            }
        }
        if (rc != SQLITE_DONE) raise(db_, rc, "running " + what);
        result.recordsAffected += sqlite3_changes64(db_);
    }
    return result;
}

bool File::hasTable(const std::string& name) {
    return run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
               {name})
               .rowCount() > 0;
}

std::vector<std::string> File::tables() {
    // The underscore is escaped because it is a LIKE wildcard, so only names beginning with the
    // literal "sqlite_" are left out. Ordering by rowid lists tables in the order they appear in
    // the schema table.
    const RowSet rows =
        run("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
            "ESCAPE '\\' ORDER BY rowid");
    std::vector<std::string> names;
    for (size_t row = 0; row < rows.rowCount(); ++row)
        names.push_back(textAt(rows, row, 0));
    return names;
}

void File::copyInto(const std::filesystem::path& target) {
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) {
        throw adoError(adErrProviderFailed,
                       "cannot copy into " + pathInQuotes(target.string()) + ": the file exists",
                       "SQLite");
    }
    // VACUUM INTO writes a compacted copy of the whole database to the target path.
    run("VACUUM INTO ?", {oleaut::Variant(target.string())});
}

void File::copyIntoEmptyFile(const std::filesystem::path& target) {
    std::error_code ec;
    // The target must already exist as an empty regular file; a missing path fails here because it
    // is not a regular file.
    if (!std::filesystem::is_regular_file(target, ec) ||
        std::filesystem::file_size(target, ec) != 0) {
        throw adoError(adErrProviderFailed,
                       "cannot copy into " + pathInQuotes(target.string()) + ": not an empty file",
                       "SQLite");
    }
    run("VACUUM INTO ?", {oleaut::Variant(target.string())});
}

FileTransaction::FileTransaction(File& file) : file_(file) {
    // IMMEDIATE takes the write lock at once, so a conflicting writer fails here, after the busy
    // timeout, rather than at the first write.
    file_.run("BEGIN IMMEDIATE");
}

FileTransaction::~FileTransaction() {
    // If COMMIT throws, open_ stays true and the transaction is rolled back here.
    if (open_) sqlite3_exec(file_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void FileTransaction::commit() {
    file_.run("COMMIT");
    open_ = false;
}

std::string textAt(const RowSet& rows, size_t row, size_t column) {
    // Requires rows.columns to be set; for example, row 2, column 1 of a three-column set is cell
    // 7. A Null cell reads as an empty string.
    const oleaut::Variant value = rows.cells.get(row * rows.columns->size() + column);
    return value.isNull() ? std::string() : oleaut::CStr(value);
}

}  // namespace ado::sqlite
