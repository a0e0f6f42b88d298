#include "platform/sqlserver/database_marks.hpp"

#include <sqlite3.h>

#include "platform/ado/sqlite_file.hpp"

namespace sqlserver {

bool clearMark(const std::string& dataFile) {
    using ado::sqlite::File;
    try {
        File database(dataFile, File::Mode::ReadWrite, 0);
        try {
            // Written through to the file's header at once where it can be (a WAL copied back
            // as far as no reader needs it), for those that read the header without SQLite.
            if (oleaut::CLng(database.run("PRAGMA application_id").cells.get(0)) != 0)
                database.run(std::string(kNoMark) + "; PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const oleaut::Error&) {
            if ((sqlite3_errcode(database.handle()) & 0xff) == SQLITE_BUSY) return false;
        }
    } catch (const ado::sqlite::FileBusyError&) {
        return false;
    } catch (const oleaut::Error&) {
        // Not opened: no use of it opens it either.
    }
    return true;
}

}  // namespace sqlserver
