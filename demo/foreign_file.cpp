/*
 * Refuses files at a database's name or its SQLite side-file names that a run did not make.
 * refuseFile and failLooking turn what is found into error 58 or error 75. refuseForeignSideFiles
 * checks every side-file name in turn, and firstPresentOf reports the first occupied name.
 */
#include "demo/foreign_file.hpp"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/ado/sqlite_provider.hpp"
#include "platform/files/database_files.hpp"
#include "platform/files/held_folder.hpp"
#include "platform/files/identity.hpp"
#include "platform/oleaut/error.hpp"
#include "platform/oleaut/error_text.hpp"

namespace kalvik::demo {

// The path goes through shownPath and echoedPath, so a long one appears shortened in the message.
void refuseFile(const std::filesystem::path& file, std::string_view what) {
    throw oleaut::Error(
        oleaut::kFileAlreadyExists,
        "File already exists: " + oleaut::echoedPath(files::shownPath(file).string()) + " " +
            std::string(what) + " and is left as it is; delete it or name another file");
}

namespace {

[[noreturn]] void failLooking(const std::filesystem::path& file, int error) {
    throw oleaut::Error(
        oleaut::kPathFileAccessError,
        "Path/File access error: " + oleaut::echoedPath(files::shownPath(file).string()) + ": " +
            std::strerror(error));
}

}  // namespace

void refuseForeignSideFiles(const std::filesystem::path& database) {
    for (const char* suffix : ado::kSqliteSideFiles) {
        std::filesystem::path side = database;
        side += suffix;
        const files::Look found = files::lookAt(side, files::Links::NoFollow);
        // A failed lookup stops the check at once with error 75 rather than treating the name as
        // free.
        if (found.error != 0) failLooking(side, found.error);
        if (const std::optional<std::string> why = files::whyNoSideFile(found)) {
            refuseFile(side, *why + ", " + std::string(files::kNotASideFile) + ",");
        }
    }
}

std::filesystem::path firstPresentOf(const std::filesystem::path& database) {
    const files::Presence found = files::firstPresent(database, ado::kSqliteSideFiles);
    // EEXIST passes as no failure: the path found is returned as the one present, while any other
    // nonzero error names the path that could not be looked at.
    if (found.error != 0 && found.error != EEXIST) failLooking(found.path, found.error);
    return found.path;
}

}  // namespace kalvik::demo
