// The SQLite provider's session: requests, procedures emulated from the "procedures" table, and
// the row writes of recordsets.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/ado/connection_string.hpp"
#include "platform/ado/errors.hpp"
#include "platform/ado/sqlite_database.hpp"
#include "platform/ado/sqlite_inserter.hpp"
#include "platform/ado/sqlite_open.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/ado/sqlite_updater.hpp"
#include "platform/ado/sqlite_values.hpp"
#include "platform/files/descriptor.hpp"
#include "platform/files/identity.hpp"
#include "platform/files/regular_file.hpp"

namespace ado {
namespace {

using sqlite::Database;
using sqlite::quoteIdentifier;
using sqlite::StatementReset;

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Strips whitespace and semicolons from both ends, so "  exec p; " becomes "exec p". A text of
// only blanks and semicolons becomes empty.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (isSpace(s.front()) || s.front() == ';'))
        s.remove_prefix(1);
    while (!s.empty() && (isSpace(s.back()) || s.back() == ';'))
        s.remove_suffix(1);
    return s;
}

// "[dbo].[name]", "dbo.name" and "[name]" all name the procedure or table "name".
std::string objectName(std::string_view name) {
    name = trim(name);
    auto unbracket = [](std::string_view part) {
        if (part.size() >= 2 && part.front() == '[' && part.back() == ']') {
            part = part.substr(1, part.size() - 2);
        }
        return part;
    };
    // The prefixes are tried in turn, and each is stripped only when something follows it, so
    // "dbo." alone stays as it is. For example, "[dbo].[Orders]" loses "[dbo]." and is then
    // unbracketed to "Orders".
    for (std::string_view schema : {"[dbo].", "dbo."}) {
        if (name.size() > schema.size() &&
            equalsIgnoringAsciiCase(name.substr(0, schema.size()), schema)) {
            name.remove_prefix(schema.size());
        }
    }
    return std::string(unbracket(name));
}

// The procedure name of an "exec NAME" text, or nothing when the text is not one.
std::optional<std::string> execTarget(std::string_view text) {
    // The verb must be followed by whitespace, so a name such as "exec_log" is not taken as a
    // call. The whole rest of the text after the verb goes through objectName, so "EXEC
    // [dbo].[Report] " gives "Report".
    text = trim(text);
    for (std::string_view verb : {"execute", "exec"}) {
        if (text.size() > verb.size() &&
            equalsIgnoringAsciiCase(text.substr(0, verb.size()), verb) &&
            isSpace(text[verb.size()])) {
            return objectName(text.substr(verb.size()));
        }
    }
    return std::nullopt;
}

// Each column with how its value is compared.
std::vector<std::pair<std::string, Matching>> compared(const std::vector<ColumnValue>& values) {
    std::vector<std::pair<std::string, Matching>> columns;
    for (const ColumnValue& value : values)
        columns.emplace_back(value.column, matchingOf(value.value.type()));
    return columns;
}

// The values become unnamed bindings in the same order, so they fill the condition's bare "?"
// placeholders one after another.
std::vector<Binding> positional(const std::vector<ColumnValue>& values) {
    std::vector<Binding> bindings;
    bindings.reserve(values.size());
    for (const ColumnValue& value : values)
        bindings.push_back({{}, value.value});
    return bindings;
}

class SqliteSession final : public Session {
  public:
    SqliteSession(std::shared_ptr<Database> database, SessionIdentity identity)
        : database_(std::move(database)), identity_(std::move(identity)) {}

    // Procedures, tables and text are told apart by the request's command type. An "exec NAME"
    // text is sent to the procedure path rather than handed to SQLite.
    RowSet execute(const Request& request) override {
        switch (request.type) {
            case adCmdStoredProc:
                return runProcedure(objectName(request.text), request);
            case adCmdTable:
            case adCmdTableDirect:
                return runTable(request);
            case adCmdText:
                if (auto target = execTarget(request.text)) return runProcedure(*target, request);
                return run(request.text, request.bindings, request.timeoutSeconds,
                           inQuotes(request.text));
            // A single word is a procedure only when the procedures table holds it; any other
            // single word is opened as a table.
            default: {  // unknown: text when it has blanks, else a procedure or a table
                const std::string_view text = trim(request.text);
                if (std::any_of(text.begin(), text.end(), isSpace)) {
                    Request asText = request;
                    asText.type = adCmdText;
                    return execute(asText);
                }
                if (procedureBody(objectName(text))) {
                    return runProcedure(objectName(text), request);
                }
                return runTable(request);
            }
        }
    }

    // Keys are cached on the shared Database under the lowercased table name, so "Orders" and
    // "orders" share one entry. A failed lookup is not cached and is queried again next time.
    const std::vector<std::string>& primaryKey(const std::string& table) override {
        auto& cache = database_->primaryKeys();
        const std::string key = asciiLower(table);
        if (auto found = cache.find(key); found != cache.end()) return found->second;
        const RowSet info = run("SELECT name, pk FROM pragma_table_info(?1) ORDER BY pk",
                                {{{}, table}}, 0, "reading the key of " + inQuotes(table));
        std::vector<std::string> columns;
        for (size_t row = 0; row < info.rowCount(); ++row) {
            // Cell row*2 is the name and row*2+1 is pk. With rows (note,0), (id,1), (part,2), the
            // result is {id, part}.
            if (oleaut::CLng(info.cells.get(row * 2 + 1)) > 0) {
                columns.push_back(info.cells.get(row * 2).asString());
            }
        }
        // A table that does not exist yields no rows at all, which is told apart from a table
        // whose columns are all outside any key.
        if (info.rowCount() == 0) {
            throw adoError(adErrCommandFailed, "no such table: " + table, "SQLite");
        }
        if (columns.empty()) {
            throw adoError(adErrCommandFailed, "table " + inQuotes(table) + " has no primary key",
                           "SQLite");
        }
        return cache.emplace(key, std::move(columns)).first->second;
    }

    std::unique_ptr<RowInserter> prepareInsert(const std::string& table,
                                               const std::vector<ColumnInfo>& columns,
                                               const std::vector<bool>& set) override {
        return sqlite::prepareInserter(database_, identity_, table, columns, set);
    }

    std::unique_ptr<RowUpdater> prepareUpdate(
        const std::string& table, const std::vector<std::string>& set,
        const std::vector<std::pair<std::string, Matching>>& match) override {
        return sqlite::prepareUpdater(database_, identity_, table, set, match);
    }

    // The WHERE terms and the positional bindings come from the same list in the same order.
    // recordsAffected counts every change over the whole connection, so rows that triggers change
    // are included.
    int64_t deleteRows(const std::string& table, const std::vector<ColumnValue>& match,
                       int32_t timeoutSeconds) override {
        const std::string sql = "DELETE FROM " + quoteIdentifier(table) + " WHERE " +
                                sqlite::matchCondition(compared(match));
        return run(sql, positional(match), timeoutSeconds, "deleting a row of " + inQuotes(table))
            .recordsAffected;
    }

    // A transaction takes the write lock as it begins, waiting up to the busy timeout while
    // another connection writes: one that began by reading could not wait for the lock later.
    int32_t beginTransaction() override {
        // The nesting level lives on the shared Database. Level 0 begins the real transaction; a
        // deeper level opens savepoint kalvik_N, where N is the new level. From level 1, for
        // example, "SAVEPOINT kalvik_2" runs and the level becomes 2. The level is raised only
        // after run succeeds.
        int32_t& level = database_->transactionLevel();
        run(level == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT kalvik_" + std::to_string(level + 1), {}, 0,
            "beginning a transaction");
        return ++level;
    }

    void commitTransaction() override {
        int32_t& level = requireTransaction("commit");
        // The savepoint released is named after the current level, which is the one the matching
        // begin opened.
        run(level == 1 ? "COMMIT" : "RELEASE kalvik_" + std::to_string(level), {}, 0,
            "committing a transaction");
        --level;
    }

    void rollbackTransaction() override {
        int32_t& level = requireTransaction("roll back");
        const std::string savepoint = "kalvik_" + std::to_string(level);
        // ROLLBACK TO undoes the savepoint's work but leaves the savepoint open, so RELEASE
        // follows it in the same text; run executes both statements in turn. The level drops only
        // if both succeed.
        run(level == 1 ? "ROLLBACK" : "ROLLBACK TO " + savepoint + "; RELEASE " + savepoint, {}, 0,
            "rolling back a transaction");
        --level;
    }

  private:
    // The reference lets the caller change the Database's level after it has checked that a
    // transaction is open.
    int32_t& requireTransaction(const char* action) {
        int32_t& level = database_->transactionLevel();
        if (level == 0) {
            throw adoError(adErrIllegalOperation,
                           std::string("no transaction is active to ") + action, "SQLite");
        }
        return level;
    }

    RowSet runTable(const Request& request) {
        return run("SELECT * FROM " + quoteIdentifier(objectName(request.text)), {},
                   request.timeoutSeconds, "opening table " + inQuotes(objectName(request.text)));
    }

    // The coalesce always yields exactly one row. That row holds Null when neither an exact nor a
    // case-blind name matches. A body that is not text, such as Null, counts as no procedure.
    std::optional<std::string> procedureBody(const std::string& name) {
        try {
            RowSet found =
                // The name as spelled through the key's index; letter case aside only when
                // no procedure has it exactly.
                run("SELECT coalesce((SELECT body FROM procedures WHERE name = ?1), "
                    "(SELECT body FROM procedures WHERE name = ?1 COLLATE NOCASE LIMIT 1))",
                    {{{}, name}}, 0, "looking up procedure " + inQuotes(name));
            if (found.rowCount() == 1) {
                const oleaut::Variant body = found.cells.get(0);
                if (body.isString()) return body.asString();
            }
        } catch (const oleaut::Error&) {
            // Without a procedures table no procedure exists; any other failure is itself.
            if (hasProceduresTable()) throw;
        }
        return std::nullopt;
    }

    // The table's name is compared with NOCASE because SQLite treats table names without regard to
    // letter case.
    bool hasProceduresTable() {
        return run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'procedures' "
                   "COLLATE NOCASE",
                   {}, 0, "looking for the procedures table")
                   .rowCount() > 0;
    }

    // The procedure's body runs as ordinary SQL text with the request's own bindings and timeout,
    // so its placeholders are filled by bindParameters.
    RowSet runProcedure(const std::string& name, const Request& request) {
        const auto body = procedureBody(name);
        if (!body) {
            throw adoError(adErrCommandFailed, "Could not find stored procedure '" + name + "'",
                           "SQLite");
        }
        return run(*body, request.bindings, request.timeoutSeconds, "procedure " + inQuotes(name));
    }

    // Runs every statement of a text; the rows of the last one that returned rows.
    RowSet run(const std::string& sql, const std::vector<Binding>& bindings, int32_t timeoutSeconds,
               const std::string& what) {
        // The Running guard is held for the whole batch. The prepared statements come from the
        // Database's cache keyed by the SQL text, and statement() returns null once the text has
        // no further statement.
        sqlite3* db = database_->handle();
        Database::Running running(*database_, identity_, timeoutSeconds);
        sqlite::Batch& batch = database_->batch(sql);
        RowSet result;
        // The counter is shared across the batch's statements, so bare "?" placeholders continue
        // where the last statement stopped. In "INSERT INTO t VALUES (?); SELECT ?", the insert
        // takes binding 0 and the select takes binding 1.
        size_t nextPositional = 0;
        const sqlite3_int64 changesBefore = sqlite3_total_changes64(db);
        for (size_t index = 0;; ++index) {
            sqlite3_stmt* statement = batch.statement(db, index);
            if (!statement) break;
            // The guard resets the statement on every exit, including a throw, so the next use of
            // the cached statement starts fresh.
            StatementReset reset(statement);
            sqlite::bindParameters(statement, bindings, &nextPositional, what);
            // The first step recompiles a statement the schema changed under; its columns are
            // known only after it.
            int rc = sqlite3_step(statement);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) sqlite::raise(db, rc, "running " + what);
            const bool returnsRows = sqlite3_column_count(statement) > 0;
            // Each statement that returns rows replaces the columns and clears the cells, so only
            // the last such statement's rows are kept.
            if (returnsRows) {
                result.columns = batch.columns(index);
                result.cells.clear();
                result.returnsRows = true;
            }
            const std::vector<ColumnInfo>& columns = result.columns->list();
            // Rows of a statement that returns none are still stepped through to SQLITE_DONE, so
            // that it runs to its end.
            for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
                if (!returnsRows) continue;
                for (size_t i = 0; i < columns.size(); ++i) {
                    sqlite::readInto(statement, static_cast<int>(i), columns[i], result.cells);
                }
            }
            if (rc != SQLITE_DONE) sqlite::raise(db, rc, "running " + what);
        }
        // The count is taken over the whole batch and includes changes made by triggers.
        result.recordsAffected = sqlite3_total_changes64(db) - changesBefore;
        return result;
    }

    std::shared_ptr<Database> database_;
    SessionIdentity identity_;
};

}  // namespace

std::unique_ptr<Session> openSqliteSession(const ConnectionString& connectionString,
                                           const SessionIdentity& identity) {
    return openSqliteSessionWith(connectionString, identity, JournalMode::Wal);
}

// A missing or empty Data Source fails before any file is touched.
std::unique_ptr<Session> openSqliteSessionWith(const ConnectionString& connectionString,
                                               const SessionIdentity& identity,
                                               JournalMode journal) {
    const auto file = connectionString.get("Data Source");
    if (!file || file->empty()) {
        throw adoError(adErrInvalidConnection,
                       "the SQLite connection string names no Data Source (database file)",
                       "SQLite");
    }
    return std::make_unique<SqliteSession>(Database::acquire(*file, journal), identity);
}

files::FileId createSqliteDatabase(const std::string& path, uint32_t applicationId) {
    const auto fail = [&path](const std::string& why) {
        throw adoError(adErrProviderFailed,
                       "cannot create database " + pathInQuotes(path) + ": " + why, "SQLite");
    };
    // Made exclusively, never through a link: a file or a link put at the path, even one that
    // leads nowhere, is left as it is.
    const files::Descriptor made(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    // O_EXCL together with O_NOFOLLOW makes the call fail on anything already at the path,
    // including a dangling link. EEXIST is reported plainly, and any other errno is reported
    // through strerror.
    if (!made) fail(errno == EEXIST ? "the file exists" : std::strerror(errno));
    const std::optional<files::FileId> id = files::idOf(made.get());
    // The mark goes into the file's header before WAL holds any page, so that it is there to read
    // at once. SQLite opens the file made, and no other put at its name meanwhile.
    const std::string setUp =
        "PRAGMA application_id=" + std::to_string(applicationId) + "; PRAGMA journal_mode=WAL";
    // These defaults stand when the descriptor's identity cannot be read. In that case SQLite
    // never opens the file, and the call fails with this reason.
    std::string why = "the file cannot be looked at";
    int rc = SQLITE_CANTOPEN;
    if (id) {
        // The path is registered with the file's identity before SQLite opens it, and forgotten
        // afterwards whether the open and setup succeeded or not. sqlite3_close_v2 accepts a null
        // handle.
        sqlite::expectFile(path, *id);
        sqlite3* db = sqlite::openFile(path, SQLITE_OPEN_READWRITE, why);
        rc = db ? sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr) : SQLITE_CANTOPEN;
        if (db && rc != SQLITE_OK) why = sqlite::whyFailed(db, rc);
        sqlite3_close_v2(db);
        sqlite::forgetFile(path, *id);
    }
    if (rc != SQLITE_OK) {
        // Only the file this call made is removed, while it is still at the path.
        if (files::isAt(made.get(), path)) removeSqliteDatabase(path);
        fail(sqlite::reasonAfterNaming(path, why));
    }
    // rc can be SQLITE_OK only when id was read, so id always holds a value here.
    return *id;
}

std::optional<uint32_t> sqliteApplicationId(const std::string& path) {
    // The header: 16 bytes of format text, ..., the application id big-endian at offset 68.
    constexpr std::string_view kFormat("SQLite format 3\0", 16);
    constexpr size_t kIdOffset = 68;
    // Only a regular file is read, so that a FIFO at the path keeps nobody waiting.
    const files::RegularFile file = files::openRegularFile(path);
    // Only the first 72 bytes are needed. A file shorter than that, or one that cannot be opened
    // as a regular file, gives no id.
    std::array<unsigned char, kIdOffset + 4> header{};
    if (!file.file || ::pread(file.file.get(), header.data(), header.size(), 0) !=
                          static_cast<ssize_t>(header.size())) {
        return std::nullopt;
    }
    if (std::string_view(reinterpret_cast<const char*>(header.data()), kFormat.size()) != kFormat) {
        return std::nullopt;
    }
    uint32_t id = 0;
    // Big-endian: the four bytes 00 00 01 02 give 258.
    for (size_t i = kIdOffset; i < header.size(); ++i)
        id = id << 8 | header[i];
    return id;
}

}  // namespace ado
