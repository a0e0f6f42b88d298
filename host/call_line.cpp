/*
 * Builds the kalvik call line that repeats a call of the library. It creates an object of the
 * class through the registry, finds the method in the object's type information and checks that
 * there is exactly one argument per parameter. It then writes each argument as NAME:=VALUE, where
 * argumentWord gets the parameter's declared type. Every word passes through shellWord, so the
 * line can be pasted into a POSIX shell as it is.
 */
#include "host/call_line.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "host/library_file.hpp"
#include "host/variant_text.hpp"
#include "platform/com/status.hpp"
#include "platform/oleaut/text.hpp"

namespace host {
namespace {

// Bytes of 0x80 and above stay bare, so UTF-8 Cyrillic class, method and parameter names come out
// unquoted.
bool needsNoQuoting(unsigned char c) {
    // Letters beyond ASCII are no shell syntax.
    return c >= 0x80 || std::isalnum(c) ||
           std::string_view("_-.,:=/+@%").find(static_cast<char>(c)) != std::string_view::npos;
}

// Looks for an exact name match and takes the first one; a name that is not there throws
// member-not-found with the name echoed.
const kalvik_method_info& methodOf(const kalvik_interface_info& interface,
                                   std::string_view method) {
    for (int m = 0; m < interface.method_count; ++m) {
        if (method == interface.methods[m].name) return interface.methods[m];
    }
    throw oleaut::Error(
        com::kMemberNotFoundError,
        "Object doesn't support this property or method: " + oleaut::echoed(method));
}

}  // namespace

std::string shellWord(std::string_view text) {
    // Empty text is never left bare: it falls through to quoting and becomes '' so that it still
    // counts as one word.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return needsNoQuoting(static_cast<unsigned char>(c));
        }))
        return std::string(text);
    // A quote closes the quoting, adds an escaped quote and opens again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string callLine(const com::Registry& registry, std::string_view className,
                     std::string_view method, const std::vector<oleaut::Variant>& arguments) {
    const ObjectHandle object = createObject(registry, className);
    const kalvik_method_info& info = methodOf(object.typeInformation(), method);
    // Only an exact count is accepted; a method with no parameters accepts only an empty argument
    // list.
    if (arguments.size() != static_cast<size_t>(info.param_count)) {
        throw oleaut::Error(com::kWrongArgumentCountError,
                            "Wrong number of arguments or invalid property assignment: " +
                                std::string(method) + " takes " + std::to_string(info.param_count) +
                                ", given " + std::to_string(arguments.size()));
    }
    std::string line = "kalvik call " + shellWord(className) + " " + shellWord(method);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const kalvik_param_info& param = info.params[i];
        // A Variant parameter declares no type, so argumentWord gets nullopt; any other parameter
        // passes its declared type, which argumentWord writes the value against.
        const std::optional<oleaut::VarType> declared =
            param.type.type == KALVIK_VARIANT
                ? std::nullopt
                : std::optional(static_cast<oleaut::VarType>(param.type.type));
        line +=
            " " + shellWord(param.name) + ":=" + shellWord(argumentWord(arguments[i], declared));
    }
    return line;
}

}  // namespace host
