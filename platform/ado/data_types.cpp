/*
 * Turns a column's declared SQL type text into an ADO data type, an ADO data type into the variant
 * kind its values take, and a value into that kind. typeOfDeclaration upper-cases ASCII letters
 * and then tests keywords in a fixed order, so the first match wins. kindOf is the common ground
 * of keptAsIs and coerce: keptAsIs is true exactly where coerce would hand back the value itself.
 */
#include "platform/ado/data_types.hpp"

#include <string>

#include "platform/ado/connection_string.hpp"

namespace ado {
namespace {

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

DataTypeEnum typeOfDeclaration(std::string_view declared) {
    std::string upper(declared);
    for (char& c : upper) {
        // Only ASCII letters change; other bytes are compared as they are.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    if (upper.empty()) return adVariant;
    // BIGINT, SMALLINT and TINYINT must be tested before the plain "INT" test below, which each of
    // them also contains.
    if (contains(upper, "BIGINT")) return adBigInt;
    if (contains(upper, "SMALLINT") || contains(upper, "TINYINT")) return adSmallInt;
    // BIT counts only as a prefix, while BOOL may appear anywhere.
    if (upper.rfind("BIT", 0) == 0 || contains(upper, "BOOL")) return adBoolean;
    if (contains(upper, "INT")) return adInteger;
    if (contains(upper, "MONEY") || contains(upper, "CURRENCY")) return adCurrency;
    if (contains(upper, "DATE") || contains(upper, "TIME")) return adDBTimeStamp;
    // The stems match both FLOAT and DOUBLE PRECISION.
    if (contains(upper, "REAL") || contains(upper, "FLOA") || contains(upper, "DOUB")) {
        return adDouble;
    }
    if (contains(upper, "NUMERIC") || contains(upper, "DECIMAL")) return adNumeric;
    if (contains(upper, "CHAR") || contains(upper, "TEXT") || contains(upper, "CLOB")) {
        // A leading N marks a national type: "NVARCHAR(20)" gives adVarWChar, "VARCHAR(20)"
        // adVarChar.
        return upper.front() == 'N' ? adVarWChar : adVarChar;
    }
    // Anything unmatched, such as "BLOB", keeps its values' own kinds.
    return adVariant;
}

oleaut::VarType kindOf(DataTypeEnum type) noexcept {
    using oleaut::VarType;
    switch (type) {
        case adSmallInt:
        case adTinyInt:
            return VarType::Integer;
        case adInteger:
            return VarType::Long;
        case adSingle:
            return VarType::Single;
        case adDouble:
        case adNumeric:
        case adBigInt:
            return VarType::Double;
        case adCurrency:
            return VarType::Currency;
        case adDate:
        case adDBDate:
        case adDBTimeStamp:
            return VarType::Date;
        case adBoolean:
            return VarType::Boolean;
        case adBSTR:
        case adChar:
        case adWChar:
        case adVarChar:
        case adLongVarChar:
        case adVarWChar:
        case adLongVarWChar:
            return VarType::String;
        // adVariant and every unlisted type give Empty, which means no conversion.
        default:
            return VarType::Empty;
    }
}

bool keptAsIs(const oleaut::Variant& value, DataTypeEnum type) noexcept {
    using oleaut::VarType;
    if (value.isNull()) return true;
    if (value.isEmpty() || value.isObject()) return false;
    const VarType kind = kindOf(type);
    return kind == VarType::Empty || value.type() == kind;
}

oleaut::Variant coerce(const oleaut::Variant& value, DataTypeEnum type) {
    using oleaut::VarType;
    // Empty is stored as Null too.
    if (value.isNull() || value.isEmpty()) return oleaut::kNull;
    const VarType kind = kindOf(type);
    if (kind == VarType::Empty || value.type() == kind) {
        // An object is refused even where no conversion would be needed.
        if (value.isObject()) throw oleaut::typeMismatchError();
        return value;
    }
    return oleaut::changeType(value, kind);
}

}  // namespace ado
