/*
 * Keeps a record, under kScratchRecord in a workstation file, of a scratch database's name beside
 * that file. recordScratch sets the record, removeLeftScratch deletes the named database and
 * clears the record, and forgetScratch clears the record without throwing.
 */
#include "platform/dao/compaction_scratch.hpp"

#include "platform/ado/sqlite_provider.hpp"
#include "platform/dao/workstation_file.hpp"

namespace dao {
namespace {

using ado::sqlite::File;

// A name the record may hold: one name in the file's own folder.
bool isBareName(const std::string& name) {
    // Rejects any name with a slash or a dot-only name, such as "../x", so the removal below stays
    // in the file's own folder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

void removeLeftScratch(const std::filesystem::path& file) {
    const std::unique_ptr<File> kept = openWorkstationFile(file, File::Mode::ReadWrite);
    const std::optional<std::string> name = findProperty(*kept, kScratchRecord);
    if (!name) return;
    // A name that is not bare removes no database, but its record is still cleared.
    if (isBareName(*name)) ado::removeSqliteDatabase((file.parent_path() / *name).string());
    removeProperty(*kept, kScratchRecord);
}

void recordScratch(const std::filesystem::path& file, const std::string& name) {
    const std::unique_ptr<File> kept = openWorkstationFile(file, File::Mode::ReadWrite);
    setProperty(*kept, kScratchRecord, name);
}

bool forgetScratch(const std::filesystem::path& file) noexcept {
    try {
        const std::unique_ptr<File> kept = openWorkstationFile(file, File::Mode::ReadWrite);
        removeProperty(*kept, kScratchRecord);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace dao
