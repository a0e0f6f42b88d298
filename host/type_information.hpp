#pragma once
// The type information of the library's classes, as a client reads it from an object, and its
// interface-definition texts.

#include <memory>
#include <string>
#include <string_view>

#include "library/com/kalvik.h"
#include "platform/com/registry.hpp"

namespace host {

// The interface of the class, read from a new object of it, as an interface definition; with
// withClass, its class and aliases after it.
std::string classDefinition(const com::Registry& registry, std::string_view className,
                            bool withClass);

}  // namespace host
