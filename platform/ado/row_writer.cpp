/*
 * Writes one row of a recordset's RowStore to its database through a Session: a new row as an
 * insert into one table, a modified row as one keyed update per base table of its changed fields,
 * a deleted row as a keyed delete. Prepared inserters and updaters, and primary keys, are cached
 * by session serial and table (and, for statements, the row's shape), so that many rows reuse one
 * statement. The scratch vectors are members reused from row to row; changedTables returns tables_
 * itself, valid until its next call. A row is found by the original values of its key, and an
 * update also matches the original of each column it sets.
 */
#include "platform/ado/row_writer.hpp"

#include <algorithm>

#include "platform/ado/connection_string.hpp"
#include "platform/ado/errors.hpp"

namespace ado {
namespace {

constexpr size_t kMaxPreparedUpdates = 64;

}  // namespace

RowWriter::Completion RowWriter::send(const Target& target, size_t row) {
    // Only a new row gets values back from the database; Unchanged and Gone rows send nothing.
    switch (target.rows.status(row)) {
        case RowStatus::New:
            return sendNew(target, row);
        case RowStatus::Modified:
            sendChanges(target, row);
            break;
        case RowStatus::Deleted:
            sendDelete(target, row);
            break;
        default:
            break;
    }
    return Completion{row, {}};
}

const std::vector<size_t>& RowWriter::changedTables(const Target& target, size_t row) {
    const ColumnSet& columns = target.rows.columnSet();
    const std::vector<bool>& changed = target.rows.changedColumns(row);
    // The tables come in the order of their first changed column: changes in columns 0 (table 1),
    // 2 (table 0) and 3 (table 1) give {1, 0}.
    tables_.clear();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (!changed[c]) continue;
        const size_t table = columns.tableOf(c);
        // A changed expression field has no table to be saved to, so the whole write fails.
        if (table == ColumnSet::kNoTable) {
            throw adoError(adErrIllegalOperation,
                           "field " + inQuotes(columns[c].name) + " of " +
                               sourceNameOf(target.source) +
                               " is an expression and cannot be saved",
                           kRecordsetSource);
        }
        if (std::find(tables_.begin(), tables_.end(), table) == tables_.end()) {
            tables_.push_back(table);
        }
    }
    return tables_;
}

size_t RowWriter::soleTable(const Target& target, const std::string& action) const {
    const ColumnSet& columns = target.rows.columnSet();
    // Exactly one table must remain, which is then table number 0.
    if (columns.tables().size() > 1) {
        throw adoError(adErrIllegalOperation,
                       "cannot " + action + ": the rows of " + sourceNameOf(target.source) +
                           " join several tables",
                       kRecordsetSource);
    }
    if (columns.tables().empty()) {
        throw adoError(
            adErrIllegalOperation,
            "cannot " + action + ": the rows of " + sourceNameOf(target.source) + " have no table",
            kRecordsetSource);
    }
    return 0;
}

RowInserter& RowWriter::inserterFor(const Target& target, size_t table,
                                    const std::vector<size_t>& columns,
                                    const std::vector<bool>& set) {
    const uint64_t session = target.session.serial();
    for (Prepared& prepared : inserters_) {
        // An inserter is reused only for the same session, table and set mask; a different mask
        // prepares another.
        if (prepared.session == session && prepared.table == table && prepared.set == set) {
            return *prepared.inserter;
        }
    }
    std::vector<ColumnInfo> described;
    for (size_t c : columns)
        described.push_back(target.rows.columnSet()[c]);
    const std::string& name = target.rows.columnSet().tables()[table];
    inserters_.push_back({session, table, set, target.session.prepareInsert(name, described, set)});
    return *inserters_.back().inserter;
}

RowWriter::Completion RowWriter::sendNew(const Target& target, size_t row) {
    const ColumnSet& columns = target.rows.columnSet();
    const std::vector<size_t>& tables = changedTables(target, row);
    // A new row may set fields of one table only; the message names the first two tables it
    // touches.
    if (tables.size() > 1) {
        throw adoError(adErrIllegalOperation,
                       "a new row of " + sourceNameOf(target.source) +
                           " can go to one table only, not to " +
                           inQuotes(columns.tables()[tables[0]]) + " and " +
                           inQuotes(columns.tables()[tables[1]]),
                       kRecordsetSource);
    }
    // A row that sets no field takes the defaults of the only table of the rows.
    const size_t table = tables.empty() ? soleTable(target, "add a row of defaults") : tables[0];
    // tableColumns_ lists every column of the table, set_ flags the changed ones, and cells_ holds
    // where their values lie, so the inserter reads them without Variants.
    tableColumns_.clear();
    set_.clear();
    cells_.clear();
    const std::vector<bool>& changedColumns = target.rows.changedColumns(row);
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns.tableOf(c) != table) continue;
        const bool changed = changedColumns[c];
        tableColumns_.push_back(c);
        set_.push_back(changed);
        if (changed) cells_.push_back(target.rows.cell(row, c));
    }
    auto given = inserterFor(target, table, tableColumns_, set_)
                     .insert(target.rows.cells(), cells_, target.timeoutSeconds);
    Completion completion{row, {}};
    // The inserter answers by position among the prepared columns; with tableColumns_ {2, 5, 6},
    // position 0 is recordset column 2.
    for (auto& [position, value] : given)
        completion.stored.emplace_back(tableColumns_[position], std::move(value));
    return completion;
}

const RowWriter::Key& RowWriter::keyFor(const Target& target, size_t table) {
    const uint64_t session = target.session.serial();
    for (const Key& key : keys_) {
        if (key.session == session && key.table == table) return key;
    }
    const ColumnSet& columns = target.rows.columnSet();
    // primaryKey fails for a table without a key, so a table is asked once per session.
    Key key{session, table, target.session.primaryKey(columns.tables()[table]), {}};
    for (const std::string& keyColumn : key.names) {
        // columns.size() marks a key column the rows do not carry; keyValues reports it only when
        // a write needs it.
        size_t found = columns.size();
        for (size_t c = 0; c < columns.size() && found == columns.size(); ++c) {
            if (columns.tableOf(c) == table &&
                equalsIgnoringAsciiCase(columns[c].baseColumn, keyColumn)) {
                found = c;
            }
        }
        key.columns.push_back(found);
    }
    keys_.push_back(std::move(key));
    return keys_.back();
}

void RowWriter::keyValues(const Target& target, size_t row, size_t table, const char* action,
                          std::vector<oleaut::Variant>& values) {
    const ColumnSet& columns = target.rows.columnSet();
    const std::string& name = columns.tables()[table];
    const Key& key = keyFor(target, table);
    for (size_t k = 0; k < key.columns.size(); ++k) {
        const std::string& keyColumn = key.names[k];
        const size_t found = key.columns[k];
        if (found == columns.size()) {
            throw adoError(adErrIllegalOperation,
                           std::string("cannot ") + action + " table " + inQuotes(name) +
                               " through " + sourceNameOf(target.source) +
                               ": its rows do not carry the key " + inQuotes(keyColumn),
                           kRecordsetSource);
        }
        // The original value finds the row even if its key was edited.
        oleaut::Variant value = target.rows.original(row, found);
        // A Null key cannot locate a row, so the write fails here before any statement runs.
        if (value.isNull()) {
            throw adoError(adErrIllegalOperation,
                           std::string("cannot ") + action + " a row of " + inQuotes(name) +
                               ": its key " + inQuotes(keyColumn) + " is Null",
                           kRecordsetSource);
        }
        values.push_back(std::move(value));
    }
}

RowUpdater& RowWriter::updaterFor(const Target& target, size_t table) {
    const uint64_t session = target.session.serial();
    for (PreparedUpdate& prepared : updaters_) {
        // shape_ tells statements apart by matching mode: a key entry holds only its Matching, a
        // set column its number shifted by 8 plus its Matching, so column 3 with a Currency
        // original is 3 << 8 | 1 = 769.
        if (prepared.session == session && prepared.table == table && prepared.shape == shape_) {
            return *prepared.updater;
        }
    }
    const ColumnSet& columns = target.rows.columnSet();
    const Key& key = keyFor(target, table);
    std::vector<std::string> set;
    std::vector<std::pair<std::string, Matching>> match;
    // match_ begins with the key values, so k indexes the key part; the order of match here is the
    // order of the values update receives.
    for (size_t k = 0; k < key.columns.size(); ++k)
        match.emplace_back(key.names[k], matchingOf(match_[k].type()));
    for (size_t i = key.columns.size(); i < shape_.size(); ++i) {
        const std::string& column = columns[shape_[i] >> 8].baseColumn;
        set.push_back(column);
        match.emplace_back(column, matchingOf(match_[i].type()));
    }
    // Changes of many kinds of original values must not hold statements without end.
    if (updaters_.size() >= kMaxPreparedUpdates) updaters_.clear();
    updaters_.push_back({session, table, shape_,
                         target.session.prepareUpdate(columns.tables()[table], set, match)});
    return *updaters_.back().updater;
}

void RowWriter::sendChanges(const Target& target, size_t row) {
    const ColumnSet& columns = target.rows.columnSet();
    // Each changed field goes to its own base table, by that table's key.
    const std::vector<bool>& changed = target.rows.changedColumns(row);
    for (size_t table : changedTables(target, row)) {
        match_.clear();
        values_.clear();
        shape_.clear();
        // match_ gets the key's originals first, then per changed column its original, while
        // values_ gets the new values, all in column order.
        keyValues(target, row, table, "update", match_);
        for (const oleaut::Variant& value : match_)
            shape_.push_back(static_cast<uint32_t>(matchingOf(value.type())));
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!changed[c] || columns.tableOf(c) != table) continue;
            values_.push_back(target.rows.at(row, c));
            match_.push_back(target.rows.original(row, c));
            shape_.push_back(static_cast<uint32_t>(c) << 8 |
                             static_cast<uint32_t>(matchingOf(match_.back().type())));
        }
        // No changed row means the stored values no longer equal those read, because another
        // writer changed or deleted the row.
        if (updaterFor(target, table).update(values_, match_, target.timeoutSeconds) == 0) {
            const std::string& name = columns.tables()[table];
            throw adoError(adErrRowNotFoundForUpdate,
                           "Row cannot be located for updating. Some values may have been "
                           "changed since it was last read (table " +
                               inQuotes(name) + ", " + sourceNameOf(target.source) + ").",
                           kRecordsetSource);
        }
    }
}

void RowWriter::sendDelete(const Target& target, size_t row) {
    // Deleting needs rows of a single table and matches the key alone, not the other columns.
    const size_t table = soleTable(target, "delete a row");
    const std::string& name = target.rows.columnSet().tables()[table];
    match_.clear();
    keyValues(target, row, table, "delete from", match_);
    const std::vector<std::string>& names = keyFor(target, table).names;
    std::vector<ColumnValue> match;
    for (size_t k = 0; k < names.size(); ++k)
        match.push_back({names[k], std::move(match_[k])});
    if (target.session.deleteRows(name, match, target.timeoutSeconds) == 0) {
        throw adoError(adErrRowNotFoundForUpdate,
                       "Row cannot be located for deleting: it was deleted meanwhile (table " +
                           inQuotes(name) + ", " + sourceNameOf(target.source) + ").",
                       kRecordsetSource);
    }
}

}  // namespace ado
