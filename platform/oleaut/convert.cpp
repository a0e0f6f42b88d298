// Conversions CDbl .. CBool between the kinds of Variant.

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/oleaut/datetime.hpp"
#include "platform/oleaut/format.hpp"
#include "platform/oleaut/math.hpp"
#include "platform/oleaut/operand.hpp"
#include "platform/oleaut/variant.hpp"

namespace oleaut {
namespace {

using detail::operand;

// Shared guard for the numeric conversions: Null fails with Invalid use of Null and Object with
// Type mismatch before any reading is tried.
void requireValue(const Variant& v) {
    if (v.isNull()) throw invalidUseOfNullError();
    if (v.isObject()) throw typeMismatchError();
}

// The word must already be lowercase: only the text's ASCII capitals are folded, so "TRUE" and
// "True" match "true" but no other letters are folded.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

double CDbl(const Variant& v) {
    requireValue(v);
    return operand(v).toDouble();
}

// Goes through CDbl, so Null, Object and text reading behave exactly as there; only the narrowing
// is single's.
float CSng(const Variant& v) {
    return single(CDbl(v));
}

int16_t CInt(const Variant& v) {
    requireValue(v);
    // Read as a Long first, then range-checked: 40000 passes toLong but fails here with Overflow,
    // while -32768 still fits.
    const int32_t value = operand(v).toLong();
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw overflowError();
    return static_cast<int16_t>(value);
}

int32_t CLng(const Variant& v) {
    requireValue(v);
    return operand(v).toLong();
}

Currency CCur(const Variant& v) {
    requireValue(v);
    return operand(v).toCurrency();
}

Date CDate(const Variant& v) {
    requireValue(v);
    // Text is parsed as a date, not read as a number; any other kind goes through CDbl and must
    // pass Date::holds, so 3000000, past kLastDay + 1, goes to dateOverflow.
    if (v.isString()) return parseDate(v.asString());
    const double value = CDbl(v);
    if (!Date::holds(value)) dateOverflow(value);
    return Date{value};
}

std::string CStr(const Variant& v) {
    // No requireValue here: Empty gives "" instead of failing, Null fails, and Object leaves the
    // switch and reaches Type mismatch.
    switch (v.type()) {
        case VarType::Empty:
            return "";
        case VarType::Null:
            throw invalidUseOfNullError();
        case VarType::Boolean:
            return v.asBool() ? "True" : "False";
        case VarType::Integer:
            return integerText(v.asInteger());
        case VarType::Long:
            return integerText(v.asLong());
        case VarType::Single:
            return numberText(v.asSingle(), 7);
        case VarType::Double:
            return numberText(v.asDouble(), 15);
        case VarType::Currency:
            return currencyText(v.asCurrency());
        case VarType::Date:
            return dateText(v.asDate());
        case VarType::String:
            return v.asString();
        case VarType::Object:
            break;
    }
    throw typeMismatchError();
}

bool CBool(const Variant& v) {
    requireValue(v);
    if (v.isString()) {
        const std::string& text = v.asString();
        // True and False are matched ignoring case before the text is read as a number, so "-1" is
        // true and "0" is false.
        if (equalsIgnoringCase(text, "true")) return true;
        if (equalsIgnoringCase(text, "false")) return false;
        return parseNumber(text) != 0.0;
    }
    if (v.type() == VarType::Boolean) return v.asBool();
    // Boolean is answered directly; for other kinds, integer-like operands are judged by whole and
    // all others by real, so a Double of 0.5 is true.
    const detail::Operand x = operand(v);
    return x.kind == VarType::Integer || x.kind == VarType::Long || x.kind == VarType::Currency
               ? x.whole != 0
               : x.real != 0.0;
}

Variant changeType(const Variant& v, VarType kind) {
    // The target kind chooses: a listed kind applies its conversion, with its errors, to whatever
    // v holds; any other kind returns v unchanged.
    switch (kind) {
        case VarType::Integer:
            return CInt(v);
        case VarType::Long:
            return CLng(v);
        case VarType::Single:
            return CSng(v);
        case VarType::Double:
            return CDbl(v);
        case VarType::Currency:
            return CCur(v);
        case VarType::Date:
            return CDate(v);
        case VarType::Boolean:
            return CBool(v);
        case VarType::String:
            return CStr(v);
        default:
            return v;
    }
}

}  // namespace oleaut
