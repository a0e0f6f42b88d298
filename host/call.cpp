// kalvik call CLASS [METHOD [ARG...]]: creates the object through the registry as a scripting
// client does and calls the method by name, every argument by reference in its own variable.
// Without a method, lists the class's methods.

#include <iostream>

#include "host/commands.hpp"
#include "host/library_file.hpp"
#include "host/type_information.hpp"
#include "host/variant_text.hpp"
#include "platform/oleaut/text.hpp"

namespace host {
namespace {

// The words as the call's variables, positional ones first, and the names of the named ones.
void readArguments(const std::vector<std::string>& words, std::vector<oleaut::Variant>& variables,
                   std::vector<std::string>& names) {
    for (const std::string& word : words) {
        if (const std::optional<NamedWord> named = namedArgument(word)) {
            variables.push_back(parseArgument(named->value));
            names.emplace_back(named->name);
        } else {
            if (!names.empty()) {
                throw UsageError("a positional argument after a named one: " +
                                 oleaut::echoed(word));
            }
            variables.push_back(parseArgument(word));
        }
    }
}

}  // namespace

oleaut::Variant callMethod(const com::Registry& registry, const std::string& className,
                           const std::string& method, std::vector<oleaut::Variant>& variables,
                           const std::vector<std::string>& names) {
    return createObject(registry, className).call(method, variables, names);
}

void printOutcome(std::ostream& out, const oleaut::Variant& result,
                  const std::vector<oleaut::Variant>& variables, std::string_view indent,
                  const std::vector<std::string>& names) {
    out << indent << "result: " << describe(result) << '\n';
    const size_t positional = variables.size() - names.size();
    for (size_t i = 0; i < variables.size(); ++i) {
        out << indent << "arg " << (i < positional ? std::to_string(i + 1) : names[i - positional])
            << ": " << describe(variables[i]) << '\n';
    }
}

int runCall(const std::string& className, const std::string& method,
            const std::vector<std::string>& words) {
    // Read before the call's error handling: a word that is no argument is a usage error.
    std::vector<oleaut::Variant> variables;
    std::vector<std::string> names;
    readArguments(words, variables, names);
    try {
        const com::Registry registry = com::Registry::load(com::registryPath());
        if (method.empty()) {
            std::cout << classDefinition(registry, className, false);
            return 0;
        }
        const oleaut::Variant result = callMethod(registry, className, method, variables, names);
        printOutcome(std::cout, result, variables, "", names);
        return 0;
    } catch (...) {
        return reportError();
    }
}

}  // namespace host
