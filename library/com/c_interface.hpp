#pragma once
// What the C interface's functions share: the object handle, this thread's last error, the
// boundary every exported function runs its body in, and values between C and variants.

#include <atomic>
#include <memory>

#include "library/com/kalvik.h"
#include "platform/com/status.hpp"
#include "platform/oleaut/variant.hpp"

// One object handed to a C caller, counted by its references.
struct kalvik_object {
    explicit kalvik_object(oleaut::ObjectRef held) noexcept : object(std::move(held)) {}
    oleaut::ObjectRef object;
    std::atomic<long> references{1};
};

namespace kalvik::c_interface {

// A new handle with one reference, owned by the caller.
kalvik_object* handOut(oleaut::ObjectRef object);

// Keeps error as this thread's last error.
void setLastError(com::ErrorInfo error) noexcept;

// Runs body; its exception becomes this thread's last error and the returned error number.
template <class Body>
int boundary(Body&& body) noexcept {
    com::ErrorInfo error;
    if (com::succeeded(com::guarded(error, body))) return KALVIK_OK;
    if (error.number == 0) error.number = com::kInternalError;
    const int number = error.number;
    setLastError(std::move(error));
    return number;
}

// Error 5 naming what the caller passed wrong.
[[noreturn]] void invalidArgument(const char* what);

// The object a handle holds; error 424 for a null handle.
const oleaut::ObjectRef& objectOf(kalvik_object* handle);

// The value a caller passed, as a variant (a text is copied); error 5 for a malformed one.
oleaut::Variant variantOf(const kalvik_value& value);
// A value the caller owns afterwards (a copy of the text, a new handle to the object).
kalvik_value ownedValue(const oleaut::Variant& value) noexcept;

}  // namespace kalvik::c_interface
