#pragma once
// The type information of the library's classes, as a client reads it from an object.

#include <string_view>

#include "platform/com/registry.hpp"
#include "platform/com/type_info.hpp"

namespace host {

// The description of the class's interface, read from a new object of the class; it stays valid
// for the rest of the process, which keeps the library loaded.
const com::InterfaceDesc& typeInfoOf(const com::Registry& registry, std::string_view className);

}  // namespace host
