/*
 * Keeps a database's list of table definitions in step with its workstation file, and adds ODBC
 * links to that file. Refresh rebuilds the list from the file's local tables (skipping the
 * engine's own) and from its stored links, sorted by name with letter case ignored. Append checks
 * the new name, reads the source table's columns over ADO, writes the link and refreshes again.
 * Database owns the open file until Close, and every use passes through requireOpen. The list is
 * loaded on the first call to TableDefs(), and Execute reloads it only when it is already loaded.
 */
#include "platform/dao/database.hpp"

#include <algorithm>

#include "platform/ado/connection.hpp"
#include "platform/ado/recordset.hpp"
#include "platform/dao/dao_errors.hpp"
#include "platform/dao/database_test_seam.hpp"
#include "platform/dao/jet_sql.hpp"
#include "platform/dao/workstation_file.hpp"
#include "platform/oleaut/letter_case.hpp"

namespace dao {
namespace {

constexpr std::string_view kOdbcPrefix = "ODBC;";

// The columns of the source table, read through an ADO connection on the link's string.
std::vector<std::string> sourceColumns(const TableDef& def) {
    // Append checks the "ODBC;" prefix before calling this, so the cut leaves the bare connection
    // string: "ODBC;DSN=x" gives "DSN=x".
    const std::string connection = def.Connect.substr(kOdbcPrefix.size());
    auto open = std::make_shared<ado::Connection>();
    try {
        open->Open(connection);
    } catch (const oleaut::Error& e) {
        // A failure to open becomes the ODBC connection error, carrying ADO's own description.
        throw daoError(kOdbcConnectionFailed, "ODBC--connection to " + jetQuoted(connection) +
                                                  " failed: " + e.description());
    }
    std::shared_ptr<ado::Recordset> rows;
    try {
        // The source is opened by name as a table, and its fields give the column names in their
        // order.
        rows = open->Execute(def.SourceTableName, nullptr, ado::adCmdTable);
    } catch (const oleaut::Error& e) {
        // Only a missing table is "not found"; a timeout, a lock or a broken database stays
        // itself.
        if (e.number() == ado::adErrNoTable) {
            throw daoError(kObjectNotFound, "The engine could not find the object " +
                                                jetQuoted(def.SourceTableName) + ".");
        }
        // Rethrown with the source table and the link named, keeping the ADO error's number.
        throw e.withContext("the source table " + jetQuoted(def.SourceTableName) + " of " +
                            jetQuoted(def.Name));
    }
    std::vector<std::string> columns;
    ado::Fields fields = rows->Fields();
    for (int32_t i = 0; i < fields.Count(); ++i)
        columns.push_back(fields.Item(i).Name());
    return columns;
}

}  // namespace

std::shared_ptr<TableDef> TableDefList::Item(int32_t index) const {
    // Indexes are zero-based, so anything negative or from Count() up fails as not found.
    if (index < 0 || index >= Count()) {
        throw daoError(kItemNotFound, "Item not found in this collection.");
    }
    return defs_[static_cast<size_t>(index)];
}

std::shared_ptr<TableDef> TableDefList::Item(const std::string& name) const {
    for (const auto& def : defs_) {
        // Letter case is ignored, and the first match in sorted order is returned.
        if (oleaut::sameTextIgnoringCase(def->Name, name)) return def;
    }
    throw daoError(kItemNotFound, "Item " + jetQuoted(name) + " not found in this collection.");
}

// The list is rebuilt from nothing. Local tables come first, with attributes 0 and no connect
// string or source. Links follow with their stored attributes, connect string and source, and then
// all are sorted: "b", "A" becomes "A", "b".
void TableDefList::Refresh() {
    ado::sqlite::File& file = database_->file();
    defs_.clear();
    for (const std::string& table : file.tables()) {
        if (isEngineTable(table)) continue;
        defs_.push_back(std::make_shared<TableDef>(TableDef{table, 0, {}, {}}));
    }
    for (const Link& link : readLinks(file)) {
        defs_.push_back(std::make_shared<TableDef>(
            TableDef{link.name, link.attributes, link.connect, link.sourceTableName}));
    }
    std::sort(defs_.begin(), defs_.end(), [](const auto& a, const auto& b) {
        return oleaut::lowerCaseText(a->Name) < oleaut::lowerCaseText(b->Name);
    });
}

void TableDefList::Append(const std::shared_ptr<TableDef>& def) {
    ado::sqlite::File& file = database_->file();
    // Refreshing first makes the duplicate check see what the file holds now rather than an older
    // list.
    Refresh();
    for (const auto& existing : defs_) {
        if (oleaut::sameTextIgnoringCase(existing->Name, def->Name) || isEngineTable(def->Name)) {
            // A name that matches an existing definition with letter case ignored is refused as
            // existing.
            throw daoError(kObjectExists, "Object " + jetQuoted(def->Name) + " already exists.");
        }
    }
    // Only ODBC links can be appended, and anything else fails before the file is touched.
    if (!def->Connect.starts_with(kOdbcPrefix)) {
        throw daoError(kInvalidArgument,
                       "not implemented: appending a table definition that is "
                       "no ODBC link (" +
                           jetQuoted(def->Name) + ")");
    }
    // The columns are read before anything is written, so a source that cannot be reached or has
    // no such table leaves no link in the file.
    Link link{def->Name, def->Connect, def->SourceTableName, dbAttachedODBC, sourceColumns(*def)};
    writeLink(file, link);
    // The caller's definition takes the ODBC-attached attribute, whatever it was created with.
    def->Attributes = dbAttachedODBC;
    // Refreshing again puts the new link in its sorted place.
    Refresh();
}

// Opens the file read-write. A missing file or one that is no workstation file fails here, so a
// Database always holds a file until Close.
Database::Database(const std::filesystem::path& path)
    : name_(path.string()), file_(openWorkstationFile(path, ado::sqlite::File::Mode::ReadWrite)) {}

TableDefList& Database::TableDefs() {
    // An empty list counts as not loaded, so a file with no tables is read again on every call.
    if (tableDefs_.defs_.empty()) tableDefs_.Refresh();
    return tableDefs_;
}

std::shared_ptr<TableDef> Database::CreateTableDef(const std::string& name, int32_t attributes,
                                                   const std::string& sourceTableName,
                                                   const std::string& connect) {
    // Only the object is built, and nothing reaches the file until Append; a closed database
    // refuses.
    requireOpen();
    return std::make_shared<TableDef>(TableDef{name, attributes, connect, sourceTableName});
}

void Database::Execute(const std::string& text) {
    // The text is recorded before it runs, so a text that fails is logged too.
    recordExecuted(text);
    executeJetSql(file(), text);
    // Reloading only a loaded list keeps the first load lazy.
    if (!tableDefs_.defs_.empty()) tableDefs_.Refresh();
}

void Database::Close() {
    requireOpen();
    // After this, file() and everything built on it fail as an invalid object, and a second Close
    // fails the same way.
    file_.reset();
}

void Database::requireOpen() const {
    if (!file_) throw daoError(kObjectInvalid, "Object invalid or no longer set.");
}

ado::sqlite::File& Database::file() {
    requireOpen();
    return *file_;
}

}  // namespace dao
