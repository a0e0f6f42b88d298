#pragma once
// The kalvik call line that repeats a call of the library: each argument named by its parameter,
// in the command's argument words, quoted for the shell.

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/registry.hpp"
#include "platform/oleaut/variant.hpp"

namespace host {

// The text as one word of a POSIX shell: as it is when no character needs quoting, else in single
// quotes, a single quote in it written '\''.
[[nodiscard]] std::string shellWord(std::string_view text);

// "kalvik call CLASS METHOD NAME:=VALUE ...", the parameters' names and types read from an object
// of the class; a line that parses back to arguments the method receives as these. Fails with
// error 438 for a method the class lacks, 450 for arguments that are not one per parameter.
[[nodiscard]] std::string callLine(const com::Registry& registry, std::string_view className,
                                   std::string_view method,
                                   const std::vector<oleaut::Variant>& arguments);

}  // namespace host
