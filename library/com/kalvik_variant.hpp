#pragma once
// Values of the C interface (kalvik.h) and variants, both ways: the one correspondence of types,
// for the library and for a C++ client of it. A text or an object is handed to the caller's
// function, which says whose it becomes.

#include "library/com/kalvik.h"
#include "platform/oleaut/variant.hpp"

namespace kalvik {

// The C value of a variant; text(const std::string&) gives the C text, object(const ObjectRef&)
// the handle (a null reference is Nothing).
template <class Text, class Object>
kalvik_value cValueOf(const oleaut::Variant& value, Text text, Object object) {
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
        case oleaut::VarType::String:
            return kalvik_string(text(value.asString()));
        case oleaut::VarType::Object:
            return kalvik_object_value(object(value.asObject()));
        default:
            return kalvik_empty();
    }
}

// The variant of a C value; object(kalvik_object*) gives the object reference, `otherwise()` the
// variant of a value of no automation type. A text is copied.
template <class Object, class Otherwise>
oleaut::Variant variantOfC(const kalvik_value& value, Object object, Otherwise otherwise) {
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
            return value.u.string ? oleaut::Variant(value.u.string) : otherwise();
        case KALVIK_OBJECT:
            return oleaut::ObjectRef(value.u.object ? object(value.u.object) : nullptr);
        default:
            return otherwise();
    }
}

}  // namespace kalvik
