// Values between the C interface and variants, and the handles and last error behind them.

#include <cstdlib>
#include <cstring>

#include "library/com/c_interface.hpp"

namespace kalvik::c_interface {
namespace {

thread_local com::ErrorInfo lastError;

}  // namespace

kalvik_object* handOut(oleaut::ObjectRef object) {
    return std::make_unique<kalvik_object>(std::move(object)).release();
}

void setLastError(com::ErrorInfo error) noexcept {
    try {
        lastError = std::move(error);
    } catch (...) {
        lastError.number = error.number;  // the texts did not fit: the number at least
    }
}

void invalidArgument(const char* what) {
    throw oleaut::Error(oleaut::kInvalidProcedureCall,
                        oleaut::invalidProcedureCallError().description() + ": " + what);
}

const oleaut::ObjectRef& objectOf(kalvik_object* handle) {
    if (!handle) throw oleaut::Error(oleaut::kObjectRequired, "Object required");
    return handle->object;
}

oleaut::Variant variantOf(const kalvik_value& value) {
    switch (value.type) {
        case KALVIK_EMPTY:
            return {};
        case KALVIK_NULL:
            return oleaut::kNull;
        case KALVIK_BOOLEAN:
            return value.u.boolean != 0;
        case KALVIK_INTEGER:
            return value.u.integer;
        case KALVIK_LONG:
            return value.u.long_;
        case KALVIK_SINGLE:
            return value.u.single;
        case KALVIK_DOUBLE:
            return value.u.double_;
        case KALVIK_CURRENCY:
            return oleaut::Currency{value.u.currency};
        case KALVIK_DATE:
            return oleaut::Date{value.u.date};
        case KALVIK_STRING:
            if (!value.u.string) invalidArgument("a text value without its text (NULL)");
            return value.u.string;
        case KALVIK_OBJECT:
            return value.u.object ? value.u.object->object : oleaut::ObjectRef();
        default:
            invalidArgument("a value of no automation type");
    }
}

kalvik_value ownedValue(const oleaut::Variant& value) noexcept {
    switch (value.type()) {
        case oleaut::VarType::Null:
            return kalvik_null();
        case oleaut::VarType::Boolean:
            return kalvik_boolean(value.asBool());
        case oleaut::VarType::Integer:
            return kalvik_integer(value.asInteger());
        case oleaut::VarType::Long:
            return kalvik_long(value.asLong());
        case oleaut::VarType::Single:
            return kalvik_single(value.asSingle());
        case oleaut::VarType::Double:
            return kalvik_double(value.asDouble());
        case oleaut::VarType::Currency:
            return kalvik_currency(value.asCurrency().raw);
        case oleaut::VarType::Date:
            return kalvik_date(value.asDate().value);
        case oleaut::VarType::String: {
            // Freed by kalvik_value_clear; a text that cannot be copied comes back Empty.
            char* text = strdup(value.asString().c_str());
            return text ? kalvik_string(text) : kalvik_empty();
        }
        case oleaut::VarType::Object:
            try {
                return kalvik_object_value(value.asObject() ? handOut(value.asObject()) : nullptr);
            } catch (...) {
                return kalvik_empty();
            }
        default:
            return kalvik_empty();
    }
}

}  // namespace kalvik::c_interface

using namespace kalvik::c_interface;

extern "C" {

KALVIK_API void kalvik_value_clear(kalvik_value* value) {
    if (!value) return;
    if (value->type == KALVIK_STRING) std::free(const_cast<char*>(value->u.string));
    if (value->type == KALVIK_OBJECT) kalvik_release(value->u.object);
    *value = kalvik_empty();
}

KALVIK_API kalvik_object* kalvik_addref(kalvik_object* object) {
    if (object) object->references.fetch_add(1);
    return object;
}

KALVIK_API void kalvik_release(kalvik_object* object) {
    if (object && object->references.fetch_sub(1) == 1) std::unique_ptr<kalvik_object>{object};
}

KALVIK_API int kalvik_errcode(void) {
    return lastError.number;
}

KALVIK_API const char* kalvik_errmsg(void) {
    return lastError.description.c_str();
}

KALVIK_API const char* kalvik_errsource(void) {
    return lastError.source.c_str();
}

}  // extern "C"
