#pragma once
// Rows of a SQLite table changed through one prepared statement, and the condition that finds a
// row by the values of its columns.

#include <memory>
#include <string>
#include <vector>

#include "platform/ado/sqlite_database.hpp"

namespace ado::sqlite {

// "column IS ? AND ...": each column compared as it says, Null matching Null.
std::string matchCondition(const std::vector<std::pair<std::string, Matching>>& match);

std::unique_ptr<RowUpdater> prepareUpdater(
    std::shared_ptr<Database> database, const SessionIdentity& identity, const std::string& table,
    const std::vector<std::string>& set,
    const std::vector<std::pair<std::string, Matching>>& match);

}  // namespace ado::sqlite
