/*
 * Serves a "SQL Server" ODBC driver over SQLite files: connect finds the server folder, checks the
 * login and looks the database up in the catalogue, then returns a ServerSession that answers the
 * connection's requests. Each parsed statement opens its own Catalogue with the request's timeout,
 * so catalogue reads and restores wait for another change only that long. Table requests and the
 * workstation statements go to the connected database's own file, opened on first use. Inserts,
 * updates, deletes and transactions pass straight to that file. makeServer writes a new server
 * folder with its catalogue, and installDriver registers connect under the driver's name.
 */
#include "platform/sqlserver/driver.hpp"

#include "platform/ado/connection_string.hpp"
#include "platform/ado/provider.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/sqlserver/backup.hpp"
#include "platform/sqlserver/driver_test_seam.hpp"
#include "platform/sqlserver/server_errors.hpp"
#include "platform/sqlserver/server_root.hpp"

namespace sqlserver {
namespace {

// The driver name that installDriver registers connect under.
constexpr const char* kDriverName = "SQL Server";
// Taken when the connection string has no Database, or an empty one.
constexpr const char* kDefaultDatabase = "master";
// The rights a connection and a restore need.
constexpr const char* kConnect = "CONNECT";
constexpr const char* kCreateDatabase = "CREATE DATABASE";

// Only "Yes" or "true" in any ASCII case count: "TRUE" passes, while "1" and "" do not.
bool isYes(const std::string& value) {
    return ado::equalsIgnoringAsciiCase(value, "Yes") ||
           ado::equalsIgnoringAsciiCase(value, "true");
}

class ServerSession final : public ado::Session {
  public:
    ServerSession(std::filesystem::path server, std::string dataFile, ado::JournalMode journal,
                  ado::SessionIdentity identity)
        : server_(std::move(server)),
          dataFile_(std::move(dataFile)),
          journal_(journal),
          identity_(std::move(identity)) {}

    ado::RowSet execute(const ado::Request& request) override {
        const RunningStatement running;
        recordReceived(request.text);
        // The request's text is a table name here, perhaps in brackets, so it is never parsed as a
        // statement.
        if (request.type == ado::adCmdTable || request.type == ado::adCmdTableDirect) {
            applyFault(StatementKind::TableRequest, request.timeoutSeconds);
            return table(request);
        }
        const auto statement = parseStatement(request.text);
        // Any text that parseStatement does not recognise fails as a syntax error quoting the
        // whole text.
        if (!statement) {
            throw statementError(kIncorrectSyntax,
                                 "Incorrect syntax near " + serverQuoted(request.text) + ".");
        }
        // A restore's fault strikes once it has made its copies (restoreDatabase).
        if (statement->kind != StatementKind::Restore) {
            applyFault(statement->kind, request.timeoutSeconds);
        }
        return run(*statement, request.timeoutSeconds);
    }

    const std::vector<std::string>& primaryKey(const std::string& table) override {
        return database().primaryKey(table);
    }
    std::unique_ptr<ado::RowInserter> prepareInsert(const std::string& table,
                                                    const std::vector<ado::ColumnInfo>& columns,
                                                    const std::vector<bool>& set) override {
        return database().prepareInsert(table, columns, set);
    }
    std::unique_ptr<ado::RowUpdater> prepareUpdate(
        const std::string& table, const std::vector<std::string>& set,
        const std::vector<std::pair<std::string, ado::Matching>>& match) override {
        return database().prepareUpdate(table, set, match);
    }
    int64_t deleteRows(const std::string& table, const std::vector<ado::ColumnValue>& match,
                       int32_t timeout) override {
        return database().deleteRows(table, match, timeout);
    }
    int32_t beginTransaction() override { return database().beginTransaction(); }
    void commitTransaction() override { database().commitTransaction(); }
    void rollbackTransaction() override { database().rollbackTransaction(); }

  private:
    // A statement waits for the catalogue up to its timeout.
    ado::RowSet run(const Statement& s, int32_t timeoutSeconds) {
        const auto& v = s.values;
        // A lambda, so that only the cases that read the catalogue open it, and each opening waits
        // at most timeoutSeconds; the FileList case reads the backup alone.
        auto catalogue = [&] { return Catalogue(server_, timeoutSeconds); };
        switch (s.kind) {
            case StatementKind::Permission:
                return catalogue().permission(v[0]);
            case StatementKind::Databases:
                return catalogue().databases();
            case StatementKind::DatabaseByName:
                return catalogue().databasesNamed(v[0]);
            case StatementKind::FileList:
                return backupFileList(v[0]);
            case StatementKind::MasterFiles:
                return catalogue().filesAt(v[0]);
            case StatementKind::Restore: {
                // One opened catalogue serves both the permission check and the restore, so the
                // restore runs on the catalogue that was checked.
                Catalogue master = catalogue();
                if (!master.holds(kCreateDatabase)) {
                    throw statementError(kPermissionDenied,
                                         "CREATE DATABASE permission denied in database 'master'.");
                }
                // The statement's values are, in order: the new name, the backup, then the logical
                // and physical names of the first and second Move.
                restoreDatabase(master, v[0], v[1], {v[2], v[3]}, {v[4], v[5]}, timeoutSeconds);
                return {};  // nothing returns rows
            }
            case StatementKind::StampWorkstationTables:
                return inDatabase(
                    "UPDATE [001_Таблицы_АРМов] SET [SQLServer] = ?, [SQLDatabase] = ?", v,
                    timeoutSeconds);
            case StatementKind::WorkstationTables:
                return inDatabase(
                    "SELECT * FROM [001_Таблицы_АРМов] WHERE [АРМ] LIKE ? AND [Нал] = 0 AND "
                    "[Резерв1] = '0'",
                    v, timeoutSeconds);
            case StatementKind::TableRequest:
                // Table requests are answered in execute before run is reached; this case falls
                // through to the syntax error below.
                break;
        }
        throw statementError(kIncorrectSyntax, "Incorrect syntax.");
    }

    // A statement of the connected database, its values bound; a missing table fails with 208.
    ado::RowSet inDatabase(const std::string& sql, const std::vector<std::string>& values,
                           int32_t timeoutSeconds) {
        // The table is checked before the statement runs, so SQLite's own error text for a missing
        // table never reaches the caller.
        requireTable("001_Таблицы_АРМов");
        ado::Request request;
        request.text = sql;
        request.timeoutSeconds = timeoutSeconds;
        // Each value is bound by position, in the order of the placeholders, and without a name.
        for (const std::string& value : values)
            request.bindings.push_back({{}, oleaut::Variant(value)});
        return database().execute(request);
    }

    ado::RowSet table(const ado::Request& request) {
        std::string name = request.text;
        // Only one outer pair of brackets is removed: "[Orders]" becomes "Orders", and "[" alone
        // is left as it is.
        if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
            name = name.substr(1, name.size() - 2);
        }
        requireTable(name);
        ado::Request asTable = request;
        asTable.text = name;
        return database().execute(asTable);
    }

    void requireTable(const std::string& name) {
        ado::Request look;
        look.text =
            "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE "
            "NOCASE";
        look.bindings.push_back({{}, oleaut::Variant(name)});
        if (database().execute(look).rowCount() == 0) throw noTableError(name);
    }

    // The connected database's file, opened on first use.
    ado::Session& database() {
        // open_ stays empty until first use, so a session that only reads the catalogue never
        // opens its data file.
        if (!open_) {
            // The path goes through quotedConnectionValue, so that the whole file name stays a
            // single Data Source value.
            open_ = ado::openSqliteSessionWith(
                ado::ConnectionString::parse("Data Source=" +
                                             ado::quotedConnectionValue(dataFile_)),
                identity_, journal_);
        }
        return *open_;
    }

    std::filesystem::path server_;
    std::string dataFile_;
    ado::JournalMode journal_;
    ado::SessionIdentity identity_;
    std::unique_ptr<ado::Session> open_;
};

std::unique_ptr<ado::Session> connect(const ado::ConnectionString& text,
                                      const ado::SessionIdentity& identity) {
    const std::string serverName = text.getOr("Server", "");
    const auto server = findServer(serverName);
    // A server name that findServer does not resolve fails before any credentials are checked.
    if (!server) {
        throw connectionError(kServerNotFound, "SQL Server " + serverQuoted(serverName) +
                                                   " does not exist or access denied.");
    }
    // Only trusted connections are accepted; an absent or other value fails as a login error.
    if (!isYes(text.getOr("Trusted_Connection", ""))) {
        throw connectionError(kLoginNotTrusted,
                              "Login failed. The login is not associated with a trusted SQL "
                              "Server connection.");
    }
    std::string database = text.getOr("Database", "");
    if (database.empty()) database = kDefaultDatabase;
    // Opening waits up to kConnectionWaitSeconds (15) while another change holds the catalogue,
    // then fails as held.
    Catalogue catalogue(*server, Catalogue::kConnectionWaitSeconds);
    const auto dataFile = catalogue.dataFileOf(database);
    // Without the right to connect, a database is refused as one that is not there.
    if (!dataFile || !catalogue.holds(kConnect)) {
        throw connectionError(kCannotOpenDatabase, "Cannot open database \"" + database +
                                                       "\" requested by the login. The login "
                                                       "failed.");
    }
    // The server's own files (its catalogue among them) keep the journal mode it gave them, so that
    // a client's connection never changes how the server's own work locks them.
    const ado::JournalMode journal =
        Catalogue::isSystemDatabase(database) ? ado::JournalMode::AsFound : ado::JournalMode::Wal;
    // Nothing of the database is opened yet; the session opens its file on first use.
    return std::make_unique<ServerSession>(*server, *dataFile, journal, identity);
}

}  // namespace

void installDriver() {
    ado::registerOdbcDriver(kDriverName, connect);
}

std::filesystem::path makeServer(const std::string& name) {
    const std::filesystem::path folder = serverRoot() / name;
    // The root is made first; create_directory then returns false for a folder already there, so a
    // second server of the same name fails here.
    std::filesystem::create_directories(serverRoot());
    if (!std::filesystem::create_directory(folder)) {
        throw connectionError(
            kServerNotFound,
            "server folder " + serverQuotedPath(folder.string()) + " exists already");
    }
    // The new folder receives master.mdf and the data files of the other system databases.
    Catalogue::create(folder);
    return folder;
}

}  // namespace sqlserver
