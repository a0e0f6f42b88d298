// Changing rows of a table: the UPDATE text is made once for the columns a change sets and the
// columns that find the row; its statement is the connection's, prepared once for every
// recordset that changes rows of that shape.

#include "platform/ado/sqlite_updater.hpp"

#include "platform/ado/errors.hpp"
#include "platform/ado/sqlite_values.hpp"

namespace ado::sqlite {
namespace {

// A stored value compared as the recordset read it; Null matches Null.
std::string matchTerm(const std::string& name, Matching matching) {
    const std::string column = quoteIdentifier(name);
    switch (matching) {
        case Matching::Currency:
            return "round(" + column + ", 4) IS ?";
        case Matching::Flag:
            return "(" + column + " <> 0) IS ?";
        case Matching::Exact:
            break;
    }
    return column + " IS ?";
}

class SqliteUpdater final : public RowUpdater {
  public:
    SqliteUpdater(std::shared_ptr<Database> database, const SessionIdentity& identity,
                  const std::string& table, const std::vector<std::string>& set,
                  const std::vector<std::pair<std::string, Matching>>& match)
        : database_(std::move(database)), identity_(identity), table_(table) {
        std::string assignments;
        for (const std::string& column : set)
            assignments += (assignments.empty() ? "" : ", ") + quoteIdentifier(column) + " = ?";
        sql_ = "UPDATE " + quoteIdentifier(table) + " SET " + assignments + " WHERE " +
               matchCondition(match);
    }

    int64_t update(const std::vector<oleaut::Variant>& values,
                   const std::vector<oleaut::Variant>& match, int32_t timeoutSeconds) override {
        sqlite3* db = database_->handle();
        Database::Running running(*database_, identity_, timeoutSeconds);
        sqlite3_stmt* statement = database_->batch(sql_).statement(db, 0);
        StatementReset reset(statement);
        int index = 1;
        for (const auto* list : {&values, &match}) {
            for (const oleaut::Variant& value : *list)
                bindValue(statement, index++, value);
        }
        // Counted as the whole connection counts them, so that what triggers change is in too.
        const sqlite3_int64 changesBefore = sqlite3_total_changes64(db);
        int rc = sqlite3_step(statement);
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) raise(db, rc, "running updating a row of " + inQuotes(table_));
        return sqlite3_total_changes64(db) - changesBefore;
    }

  private:
    std::shared_ptr<Database> database_;
    SessionIdentity identity_;
    std::string table_;
    std::string sql_;
};

}  // namespace

std::string matchCondition(const std::vector<std::pair<std::string, Matching>>& match) {
    std::string condition;
    for (const auto& [column, matching] : match)
        condition += (condition.empty() ? "" : " AND ") + matchTerm(column, matching);
    return condition;
}

std::unique_ptr<RowUpdater> prepareUpdater(
    std::shared_ptr<Database> database, const SessionIdentity& identity, const std::string& table,
    const std::vector<std::string>& set,
    const std::vector<std::pair<std::string, Matching>>& match) {
    return std::make_unique<SqliteUpdater>(std::move(database), identity, table, set, match);
}

}  // namespace ado::sqlite
