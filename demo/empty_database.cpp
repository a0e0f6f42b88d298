/*
 * Makes a database with the demonstration schema and no rows in a new file. It first refuses
 * anything already at the path or at one of its side-file names, then creates the file, holds it
 * while one transaction writes the schema, and on any failure removes the file only while the path
 * still names the file it made.
 */
#include "demo/empty_database.hpp"

#include <filesystem>
#include <memory>
#include <optional>

#include "demo/foreign_file.hpp"
#include "demo/schema.hpp"
#include "platform/ado/connection.hpp"
#include "platform/ado/sqlite_provider.hpp"
#include "platform/files/database_files.hpp"
#include "platform/files/identity.hpp"

namespace kalvik::demo {

void createEmptyDatabase(const std::string& path) {
    if (const std::filesystem::path found = firstPresentOf(path); !found.empty()) {
        const files::Look look = files::lookAt(found, files::Links::NoFollow);
        // Anything other than a regular file gets its own wording from whyNoRegularFile, and a
        // regular file falls back to "is a file".
        std::string what = files::whyNoRegularFile(look).value_or("is a file");
        if (found != path) what += ", a side file SQLite would take for the new database's,";
        refuseFile(found, what);
    }
    const files::FileId made = ado::createSqliteDatabase(path);
    try {
        // While the hold lives, a connection at the path opens the file made and no other.
        const ado::SqliteHold hold(path, made);
        auto connection = std::make_shared<ado::Connection>();
        connection->Open(ado::sqliteConnectionString(path));
        connection->BeginTrans();
        writeSchema(*connection);
        connection->CommitTrans();
        connection->Close();
    } catch (...) {
        // Identities are compared so that a file put at the path after creation is left alone, and
        // the error is rethrown either way.
        if (files::idAt(path, files::Links::NoFollow) == std::optional(made)) {
            ado::removeSqliteDatabase(path);
        }
        throw;
    }
}

}  // namespace kalvik::demo
