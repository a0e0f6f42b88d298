/*
 * Converts between SQLite's stored values and the recordset's Variants. Columns are described from
 * a prepared statement, and each stored value is read as the kind its column's declared type maps
 * to; a conversion that is not possible throws, naming the column. readInto is the quick path into
 * a CellStore and falls back on readValue for anything that needs a Variant. Variants and cells
 * are bound to statement parameters, and bindParameters matches placeholders to bindings by
 * position or by name.
 */
#include "platform/ado/sqlite_values.hpp"

#include <cstring>
#include <limits>

#include "platform/ado/connection_string.hpp"
#include "platform/ado/data_types.hpp"
#include "platform/ado/errors.hpp"

namespace ado::sqlite {
namespace {

using oleaut::Variant;
using oleaut::VarType;

// SQLITE_BLOB and any other storage class fall to the default.
const char* storageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_TEXT:
            return "text";
        default:
            return "binary data";
    }
}

[[noreturn]] void cannotRead(const ColumnInfo& column, int storage, VarType kind) {
    throw adoError(adErrDataConversion,
                   "column " + inQuotes(column.name) + " holds " + storageName(storage) +
                       ", which cannot be read as " + oleaut::typeName(kind),
                   "SQLite");
}

// An Integer column must fit 16 bits and a Long column must fit 32 bits, or the read overflows.
// Any other kind gets a 32-bit integer when the value fits and a double when it does not. For
// example, 3000000000 read as Empty becomes the double 3e9, but read as Long it overflows.
Variant wholeNumber(sqlite3_int64 value, VarType kind) {
    if (kind == VarType::Integer) {
        if (value < std::numeric_limits<int16_t>::min() ||
            value > std::numeric_limits<int16_t>::max()) {
            throw oleaut::overflowError();
        }
        return static_cast<int16_t>(value);
    }
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        if (kind == VarType::Long) throw oleaut::overflowError();
        return static_cast<double>(value);
    }
    return static_cast<int32_t>(value);
}

// Stored text, which must be UTF-8: a text in any other encoding fails naming its column. The
// view lasts until the statement moves on.
std::string_view storedText(sqlite3_stmt* statement, int index, const ColumnInfo& column) {
    // The text is fetched before its byte count, so that the count measures the UTF-8 form. A null
    // pointer is read as an empty view.
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    const std::string_view value(chars ? chars : "",
                                 static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    if (!oleaut::isValidUtf8(value)) {
        throw adoError(adErrDataConversion,
                       "column " + inQuotes(column.name) + " holds text that is not valid UTF-8",
                       "SQLite");
    }
    return value;
}

// The text is copied because the stored view stops being valid when the statement steps on.
std::string text(sqlite3_stmt* statement, int index, const ColumnInfo& column) {
    return std::string(storedText(statement, index, column));
}

// Only one leading '@', ':' or '$' is removed, so "@id", ":id" and "$id" all compare as "id".
std::string_view bareName(std::string_view name) {
    if (!name.empty() && (name.front() == '@' || name.front() == ':' || name.front() == '$')) {
        name.remove_prefix(1);
    }
    return name;
}

}  // namespace

// An expression column has no declared type, base table or origin column. Those fields come out
// empty, and its type comes from typeOfDeclaration("").
std::vector<ColumnInfo> describeColumns(sqlite3_stmt* statement) {
    const int count = sqlite3_column_count(statement);
    std::vector<ColumnInfo> columns(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ColumnInfo& column = columns[static_cast<size_t>(i)];
        const char* name = sqlite3_column_name(statement, i);
        const char* declared = sqlite3_column_decltype(statement, i);
        const char* table = sqlite3_column_table_name(statement, i);
        const char* origin = sqlite3_column_origin_name(statement, i);
        column.name = name ? name : "";
        column.type = typeOfDeclaration(declared ? declared : "");
        column.baseTable = table ? table : "";
        column.baseColumn = origin ? origin : "";
    }
    return columns;
}

namespace {

Variant readStored(sqlite3_stmt* statement, int index, const ColumnInfo& column) {
    const int storage = sqlite3_column_type(statement, index);
    // A Null is read as Null whatever kind the column has.
    if (storage == SQLITE_NULL) return oleaut::kNull;
    const VarType kind = kindOf(column.type);
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (kind) {
        // A String column takes any storage as text, so a stored number comes back as its text
        // form.
        case VarType::String:
            return text(statement, index, column);
        case VarType::Empty:  // an expression: the stored value's own kind
            if (storage == SQLITE_INTEGER) {
                return wholeNumber(sqlite3_column_int64(statement, index), VarType::Empty);
            }
            if (storage == SQLITE_FLOAT) return sqlite3_column_double(statement, index);
            return text(statement, index, column);
        case VarType::Integer:
        case VarType::Long:
            if (storage == SQLITE_INTEGER) {
                return wholeNumber(sqlite3_column_int64(statement, index), kind);
            }
            // A real number in an integer column is converted through CLng or CInt. Text and
            // binary data fall through to the error.
            if (storage == SQLITE_FLOAT) {
                const Variant real = sqlite3_column_double(statement, index);
                return kind == VarType::Long ? Variant(oleaut::CLng(real))
                                             : Variant(oleaut::CInt(real));
            }
            break;
        case VarType::Boolean:
            // Any non-zero number reads as true.
            if (number) return sqlite3_column_double(statement, index) != 0.0;
            break;
        case VarType::Single:
            if (number) return static_cast<float>(sqlite3_column_double(statement, index));
            break;
        case VarType::Double:
            if (number) return sqlite3_column_double(statement, index);
            break;
        case VarType::Currency:
            // A stored integer beyond 32 bits reaches CCur as a double.
            if (storage == SQLITE_INTEGER) {
                return oleaut::CCur(wholeNumber(sqlite3_column_int64(statement, index), kind));
            }
            if (storage == SQLITE_FLOAT) {
                return oleaut::Currency::fromDouble(sqlite3_column_double(statement, index));
            }
            break;
        case VarType::Date:
            // The number is taken as the date's serial value.
            if (number) return oleaut::Date{sqlite3_column_double(statement, index)};
            break;
        default:
            break;
    }
    // Every kind or storage that cannot be converted ends here. cannotRead never returns, so the
    // function needs no return of its own.
    cannotRead(column, storage, kind);
}

}  // namespace

Variant readValue(sqlite3_stmt* statement, int index, const ColumnInfo& column) {
    try {
        return readStored(statement, index, column);
    } catch (const oleaut::Error& e) {
        // Errors other than conversion errors, such as an overflow from wholeNumber or CLng, gain
        // the column's name as context.
        if (e.number() == adErrDataConversion) throw;  // names the column already
        throw e.withContext("column " + inQuotes(column.name));
    }
}

void readInto(sqlite3_stmt* statement, int index, const ColumnInfo& column, CellStore& cells) {
    // Nulls, texts and the numbers of REAL columns, most of what is read, go in without a Variant.
    const int storage = sqlite3_column_type(statement, index);
    const VarType kind = kindOf(column.type);
    if (storage == SQLITE_NULL) {
        cells.appendNulls(1);
    } else if (storage == SQLITE_TEXT && (kind == VarType::String || kind == VarType::Empty)) {
        cells.pushText(storedText(statement, index, column));
    } else if (kind == VarType::Double && storage != SQLITE_TEXT && storage != SQLITE_BLOB) {
        cells.pushDouble(sqlite3_column_double(statement, index));
    } else {
        cells.push_back(readValue(statement, index, column));
    }
}

void bindValue(sqlite3_stmt* statement, int index, const Variant& value) {
    switch (value.type()) {
        case VarType::Empty:
        case VarType::Null:
            sqlite3_bind_null(statement, index);
            return;
        case VarType::Boolean:
            sqlite3_bind_int(statement, index, value.asBool() ? 1 : 0);
            return;
        case VarType::Integer:
            sqlite3_bind_int(statement, index, value.asInteger());
            return;
        case VarType::Long:
            sqlite3_bind_int(statement, index, value.asLong());
            return;
        case VarType::Single:
            sqlite3_bind_double(statement, index, value.asSingle());
            return;
        case VarType::Double:
            sqlite3_bind_double(statement, index, value.asDouble());
            return;
        // A whole amount is bound as an integer so that it compares equal to a stored integer; an
        // amount of exactly 12 binds 12. An amount with a fraction, such as 12.5, binds as a real
        // number.
        case VarType::Currency: {
            const int64_t raw = value.asCurrency().raw;
            if (raw % oleaut::Currency::kScale == 0) {
                sqlite3_bind_int64(statement, index, raw / oleaut::Currency::kScale);
            } else {
                sqlite3_bind_double(statement, index, value.asCurrency().toDouble());
            }
            return;
        }
        case VarType::Date:
            sqlite3_bind_double(statement, index, value.asDate().value);
            return;
        case VarType::String: {
            const std::string& s = value.asString();
            // The caller keeps the value alive until the statement is reset.
            sqlite3_bind_text(statement, index, s.data(), static_cast<int>(s.size()),
                              SQLITE_STATIC);
            return;
        }
        // An object cannot be stored, so binding one fails as a type mismatch.
        case VarType::Object:
            throw oleaut::typeMismatchError();
    }
}

// Nulls, doubles and texts are bound straight from the store. A text's bytes must stay in the
// store until the statement is reset, because they are bound with SQLITE_STATIC.
void bindCell(sqlite3_stmt* statement, int index, const CellStore& cells, size_t at) {
    switch (cells.kindAt(at)) {
        case VarType::Empty:
        case VarType::Null:
            sqlite3_bind_null(statement, index);
            return;
        case VarType::Double:
            sqlite3_bind_double(statement, index, cells.doubleAt(at));
            return;
        case VarType::String: {
            const std::string_view text = cells.textOf(at);
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
            return;
        }
        default:  // a number of another kind, bound at once
            bindValue(statement, index, cells.get(at));
    }
}

void bindParameters(sqlite3_stmt* statement, const std::vector<Binding>& bindings,
                    size_t* nextPositional, const std::string& what) {
    const int count = sqlite3_bind_parameter_count(statement);
    // Parameters are numbered from 1. A bare "?" has no name and takes the next binding from the
    // shared counter. "?3" takes binding 2 and leaves the counter alone. "?0" gives a position
    // past every binding, so it is reported as not supplied.
    for (int i = 1; i <= count; ++i) {
        const char* placeholder = sqlite3_bind_parameter_name(statement, i);
        const Binding* found = nullptr;
        if (placeholder == nullptr || placeholder[0] == '?') {
            const size_t position = (placeholder && placeholder[1])
                                        ? static_cast<size_t>(std::atoi(placeholder + 1) - 1)
                                        : (*nextPositional)++;
            if (position < bindings.size()) found = &bindings[position];
        } else {
            // A named placeholder matches the first binding whose name, with its prefix stripped,
            // is equal apart from ASCII letter case. Unnamed bindings are never matched by name.
            const std::string_view wanted = bareName(placeholder);
            for (const Binding& binding : bindings) {
                if (!binding.name.empty() &&
                    equalsIgnoringAsciiCase(bareName(binding.name), wanted)) {
                    found = &binding;
                    break;
                }
            }
        }
        if (!found) {
            // A bare "?" has no name of its own, so it is reported by its number, such as "?2".
            const std::string name = placeholder ? placeholder : "?" + std::to_string(i);
            throw adoError(
                adErrInvalidParamInfo,
                what + " expects parameter " + inQuotes(name) + ", which was not supplied",
                "SQLite");
        }
        bindValue(statement, i, found->value);
    }
}

// An embedded double quote is doubled, so a"b becomes "a""b".
std::string quoteIdentifier(const std::string& name) {
    std::string quotedName = "\"";
    for (char c : name) {
        quotedName += c;
        if (c == '"') quotedName += '"';
    }
    return quotedName + "\"";
}

}  // namespace ado::sqlite
