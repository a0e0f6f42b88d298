/*
 * Runs the engine's workspace transactions, database opening and compaction. Workspace counts
 * nested transactions and tells the test listener only after a call has passed its check. DBEngine
 * hands opening to its single workspace. CompactDatabase checks the locale and that dst is new,
 * copies the source, and then sets the copy's Locale and drops the scratch record in one
 * transaction, committed last.
 */
#include "platform/dao/engine.hpp"

#include <regex>

#include "platform/dao/compaction_scratch.hpp"
#include "platform/dao/dao_errors.hpp"
#include "platform/dao/engine_test_seam.hpp"
#include "platform/dao/workstation_file.hpp"

namespace dao {
namespace {

void requireTransaction(int32_t depth) {
    if (depth == 0) {
        throw daoError(kNoTransaction,
                       "You tried to commit or rollback a transaction without first beginning a "
                       "transaction.");
    }
}

// ";LANGID=0x0419;CP=1251;COUNTRY=0" and texts of that form.
void requireLocale(const std::string& locale) {
    // regex_match needs the whole text to match: a leading ";", four hex digits after 0x, and
    // decimal CP and COUNTRY values. ";LANGID=0x0419;CP=1251;COUNTRY=0" passes, but the same text
    // without its leading ";" fails.
    static const std::regex form(";LANGID=0x[0-9A-Fa-f]{4};CP=[0-9]+;COUNTRY=[0-9]+");
    if (!std::regex_match(locale, form)) {
        throw daoError(kInvalidArgument, "Invalid argument: locale " + jetQuoted(locale) + ".");
    }
}

void requireNew(const std::filesystem::path& path) {
    std::error_code ec;
    // An error while looking leaves exists() false, so only a path seen to exist is refused.
    if (std::filesystem::exists(path, ec)) {
        throw daoError(kDatabaseExists,
                       "Database " + jetQuotedPath(path.string()) + " already exists.");
    }
}

}  // namespace

std::shared_ptr<Database> Workspace::OpenDatabase(const std::filesystem::path& path) {
    return std::make_shared<Database>(path);
}

void Workspace::BeginTrans() {
    // With five transactions open, the sixth BeginTrans fails and the depth stays at 5.
    if (depth_ == kMaxDepth) {
        throw daoError(kTooManyTransactions,
                       "Could not start transaction; too many transactions already nested.");
    }
    ++depth_;
    tellTransactionListener(TransactionCall::Begin);
}

void Workspace::CommitTrans() {
    requireTransaction(depth_);
    // Commit and Rollback only count down; they differ only in what the listener is told.
    --depth_;
    tellTransactionListener(TransactionCall::Commit);
}

void Workspace::Rollback() {
    requireTransaction(depth_);
    --depth_;
    tellTransactionListener(TransactionCall::Rollback);
}

Workspace& DBEngine::Workspaces(int32_t index) {
    // Only workspace 0 exists.
    if (index != 0) throw daoError(kItemNotFound, "Item not found in this collection.");
    return default_;
}

std::shared_ptr<Database> DBEngine::OpenDatabase(const std::filesystem::path& path) {
    return default_.OpenDatabase(path);
}

void DBEngine::CompactDatabase(const std::filesystem::path& src, const std::filesystem::path& dst,
                               const std::string& locale) {
    // Both checks come before any file work, so a bad locale or an existing dst writes nothing.
    requireLocale(locale);
    requireNew(dst);
    // The source is opened read-only, so it stays as it was; the copy is complete before its
    // settings change.
    openWorkstationFile(src, ado::sqlite::File::Mode::ReadOnly)->copyInto(dst);
    ado::sqlite::File compacted(dst, ado::sqlite::File::Mode::ReadWrite);
    ado::sqlite::FileTransaction settings(compacted);
    setProperty(compacted, "Locale", locale);
    // The record of a compaction's scratch is the source's own, never its copy's.
    removeProperty(compacted, kScratchRecord);
    // The hook runs with both changes made but not yet committed.
    reachCompactionStep();
    settings.commit();
}

DBEngine& dbEngine() {
    static DBEngine engine;
    return engine;
}

}  // namespace dao
