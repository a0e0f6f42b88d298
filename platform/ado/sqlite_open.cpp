#include "platform/ado/sqlite_open.hpp"

#include <sqlite3.h>

#include <cerrno>

#include "platform/ado/errors.hpp"
#include "platform/ado/sqlite_vfs.hpp"

namespace ado::sqlite {

sqlite3* openFile(const std::filesystem::path& path, int flags, std::string& why) {
    sqlite3_vfs* vfs = guardedVfs();
    clearVfsRefusal(vfs);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, vfs->zName);
    if (rc == SQLITE_OK) return db;
    why = whyFailed(db, rc);
    sqlite3_close_v2(db);
    return nullptr;
}

std::optional<files::FileId> fileOpenedBy(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file) {
        return std::nullopt;
    }
    return vfsServedFile(guardedVfs(), file);
}

void expectFile(const std::filesystem::path& path, const files::FileId& file) {
    vfsExpect(guardedVfs(), path.string(), file, true);
}

void forgetFile(const std::filesystem::path& path, const files::FileId& file) {
    vfsExpect(guardedVfs(), path.string(), file, false);
}

std::string whyFailed(sqlite3* db, int code) {
    // A write that found no room (a journal, a WAL or its index sized on a full disk) is no fault
    // of the disk: SQLite says "disk I/O error", the system's error says the disk is full.
    if (db && (code & 0xff) == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC) {
        const char* database = sqlite3_db_filename(db, "main");
        return (database ? pathInQuotes(database) : std::string("the database")) +
               " cannot be written: the disk is full";
    }
    sqlite3_vfs* vfs = guardedVfs();
    if ((code & 0xff) == SQLITE_CANTOPEN) {
        if (const char* refused = vfsRefusal(vfs)) {
            std::string why = refused;
            clearVfsRefusal(vfs);
            return why;
        }
    }
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

std::string reasonAfterNaming(const std::filesystem::path& file, std::string_view why) {
    // The door names a file by its full path; the caller may have named it relative.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    for (const std::filesystem::path* spelling : {&file, &absolute}) {
        if (spelling->empty()) continue;
        const std::string named = pathInQuotes(*spelling);
        if (!why.starts_with(named)) continue;
        const std::string_view rest = why.substr(named.size());
        if (rest.starts_with(": ")) return std::string(rest.substr(2));
        if (rest.starts_with(" ")) return "it" + std::string(rest);
    }
    return std::string(why);
}

}  // namespace ado::sqlite
