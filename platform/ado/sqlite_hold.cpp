// A connection of its own that holds a database file in use.

#include <sqlite3.h>

#include <utility>

#include "platform/ado/sqlite_open.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/files/identity.hpp"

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
    if (db_ && files::idAt(path_) != file_) {
        // The file was moved from its path, and another may lie there: the WAL and its index that
        // SQLite keeps under the path would be that file's, which would read the frames left as its
        // own. Emptied without waiting (folded into the file held), and nothing removed by the
        // path as the connection closes.
        sqlite3_busy_timeout(db_, 0);
        sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        int persist = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    if (!path_.empty()) sqlite::forgetFile(path_, file_);
}

}  // namespace ado
