// A connection of its own that holds a database file in use.

#include <sqlite3.h>

#include <utility>

#include "platform/ado/sqlite_open.hpp"
#include "platform/ado/sqlite_provider.hpp"

namespace ado {

SqliteHold::SqliteHold(const std::string& path, const files::FileId& file)
    : path_(path), file_(file) {
    sqlite::expectFile(path_, file_);
    std::string why;
    db_ = sqlite::openFile(path, SQLITE_OPEN_READWRITE, why);
    if (db_) {
        sqlite3_busy_timeout(db_, 30000);
        if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
            SQLITE_OK) {
            return;
        }
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteHold::~SqliteHold() {
    release();
}

SqliteHold::SqliteHold(SqliteHold&& other) noexcept
    : path_(std::exchange(other.path_, {})),
      file_(other.file_),
      db_(std::exchange(other.db_, nullptr)) {}

SqliteHold& SqliteHold::operator=(SqliteHold&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::exchange(other.path_, {});
        file_ = other.file_;
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteHold::release() noexcept {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    if (!path_.empty()) sqlite::forgetFile(path_, file_);
}

}  // namespace ado
