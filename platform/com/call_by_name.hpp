#pragma once
// Calling an object's method by name with positional and named arguments, as a scripting client
// does through IDispatch.

#include <span>
#include <string>
#include <string_view>

#include "platform/com/interfaces.hpp"

namespace com {

// Calls method by name; the last names.size() arguments are named, by those parameter names. An
// unknown name fails with error 448; the callee's failure is thrown as its oleaut::Error.
oleaut::Variant callByName(IDispatch& object, std::string_view method, Arguments args,
                           std::span<const std::string> names = {});

}  // namespace com
