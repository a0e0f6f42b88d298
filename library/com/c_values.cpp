// Values between the C interface and variants, and the handles and last error behind them.

#include <cstdlib>
#include <cstring>

#include "library/com/c_interface.hpp"
#include "library/com/kalvik_variant.hpp"

namespace kalvik::c_interface {
namespace {

// Each thread keeps its own last error, so kalvik_errcode, kalvik_errmsg and kalvik_errsource
// report only the failure that setLastError last stored on the calling thread.
thread_local com::ErrorInfo lastError;

}  // namespace

// Ownership passes to the C caller: the handle leaves its unique_ptr here and is deleted by
// kalvik_release once its reference count falls to zero.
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
    // A null handle is refused with an "Object required" error instead of being dereferenced.
    if (!handle) throw oleaut::Error(oleaut::kObjectRequired, "Object required");
    return handle->object;
}

// Object handles are unwrapped to the object they hold; a value with no automation type, or a NULL
// text, is refused as an invalid procedure call.
oleaut::Variant variantOf(const kalvik_value& value) {
    return variantOfC(
        value, [](kalvik_object* handle) { return handle->object; },
        []() -> oleaut::Variant {
            invalidArgument("a value of no automation type, or a NULL text");
        });
}

kalvik_value ownedValue(const oleaut::Variant& value) noexcept {
    // Freed by kalvik_value_clear; a text or a handle that cannot be made comes back Empty.
    try {
        return cValueOf(
            value, [](const std::string& text) { return strdup(text.c_str()); },
            [](const oleaut::ObjectRef& object) { return object ? handOut(object) : nullptr; });
    } catch (...) {
        return kalvik_empty();
    }
}

}  // namespace kalvik::c_interface

using namespace kalvik::c_interface;

extern "C" {

KALVIK_API void kalvik_value_clear(kalvik_value* value) {
    if (!value) return;
    // Only texts and objects own anything: the text came from strdup in ownedValue and goes back
    // through free, and an object handle gives up one reference. The value is then reset to Empty,
    // so clearing it a second time frees nothing.
    if (value->type == KALVIK_STRING) std::free(const_cast<char*>(value->u.string));
    if (value->type == KALVIK_OBJECT) kalvik_release(value->u.object);
    *value = kalvik_empty();
}

KALVIK_API kalvik_object* kalvik_addref(kalvik_object* object) {
    if (object) object->references.fetch_add(1);
    return object;
}

KALVIK_API void kalvik_release(kalvik_object* object) {
    // fetch_sub returns the count before the decrement, so 1 means this call dropped the last
    // reference; the temporary unique_ptr deletes the object at the end of the statement.
    if (object && object->references.fetch_sub(1) == 1) std::unique_ptr<kalvik_object>{object};
}

KALVIK_API int kalvik_errcode(void) {
    return lastError.number;
}

KALVIK_API const char* kalvik_errmsg(void) {
    // The pointer may become invalid once the next error is stored on this thread.
    return lastError.description.c_str();
}

KALVIK_API const char* kalvik_errsource(void) {
    return lastError.source.c_str();
}

}  // extern "C"
