// Editing, adding and deleting rows: a connected optimistic recordset writes each row at once,
// a batch one keeps its changes pending.

#include "platform/ado/recordset.hpp"

#include <optional>

#include "platform/ado/data_types.hpp"
#include "platform/ado/errors.hpp"

namespace ado {

void Recordset::setValue(size_t column, const oleaut::Variant& value) {
    // The value is converted before any edit begins, so a failing conversion leaves the row and
    // the edit mode untouched; keptAsIs spares a copy when no conversion is needed.
    requireUpdatable();
    const size_t row = currentRow();
    const DataTypeEnum type = rows_.columns()[column].type;
    std::optional<oleaut::Variant> converted;
    if (!keptAsIs(value, type)) converted = coerce(value, type);
    if (editMode_ == adEditNone) {
        // The first set of an edit opens a cancellable edit, so CancelUpdate can restore the row.
        rows_.beginEdit(row);
        editMode_ = adEditInProgress;
    }
    rows_.set(row, column, converted ? *converted : value);
    if (!indexes_.empty()) indexes_.erase(column);
}

void Recordset::AddNew() {
    requireUpdatable();
    // A pending edit is saved first, which for a connected recordset writes it.
    finishEdit();
    const size_t row = rows_.addRow();
    forgetIndexes();
    // The position kept here lets CancelUpdate put the cursor back.
    positionBeforeAdd_ = cursor_.append(static_cast<uint32_t>(row));
    editMode_ = adEditAdd;
}

void Recordset::Update() {
    requireOpen();
    if (editMode_ == adEditNone) return;
    // If the write throws, the edit stays open; complete takes in what the database gave the row.
    if (immediate()) complete(writer_.send(writeTarget(), currentRow()));
    rows_.endEdit();
    editMode_ = adEditNone;
}

void Recordset::finishEdit() {
    if (editMode_ != adEditNone) Update();
}

void Recordset::CancelUpdate() {
    requireOpen();
    if (editMode_ == adEditAdd) {
        rows_.markGone(currentRow());
        cursor_.dropCurrent(positionBeforeAdd_);
    } else if (editMode_ == adEditInProgress) {
        rows_.cancelEdit();
        forgetIndexes();
    }
    editMode_ = adEditNone;
}

void Recordset::Delete(AffectEnum affect) {
    requireUpdatable();
    if (affect != adAffectCurrent) {
        throw adoError(adErrFeatureNotAvailable, "Delete deletes the current row only",
                       kRecordsetSource);
    }
    // Deleting a row being added just cancels the add.
    if (editMode_ == adEditAdd) {
        CancelUpdate();
        return;
    }
    if (editMode_ == adEditInProgress) CancelUpdate();
    const size_t row = currentRow();
    // A connected recordset marks the row gone only after the database delete succeeded; a batch
    // one keeps it pending.
    if (immediate()) {
        writer_.sendDelete(writeTarget(), row);
        rows_.markGone(row);
    } else {
        rows_.markDeleted(row);
    }
    forgetIndexes();
    cursor_.removeCurrent();
}

}  // namespace ado
