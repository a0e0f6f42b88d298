// kalvik call CLASS METHOD [ARG...]: creates the object through the registry as a scripting client
// does and calls the method by name, every argument by reference in its own variable.

#include <iostream>

#include "host/commands.hpp"
#include "host/variant_text.hpp"
#include "platform/com/inproc_server.hpp"
#include "platform/oleaut/error.hpp"

namespace host {
namespace {

// Creates the class through registry as a client does; a class the registry does not know fails
// with error 429 saying how to register the library.
std::shared_ptr<com::IDispatch> createRegisteredObject(const com::Registry& registry,
                                                       const std::string& className) {
    try {
        return com::createObject(registry, className);
    } catch (const oleaut::Error& e) {
        // A class the registry does not know: the library's classes are registered by a command.
        if (e.number() != oleaut::kCannotCreateObject || com::Guid::tryParse(className) ||
            !com::matchingClassIdentifiers(registry, className).empty()) {
            throw;
        }
        throw oleaut::Error(e.number(),
                            e.description() + "; register the library with `kalvik register`",
                            e.source());
    }
}

}  // namespace

oleaut::Variant callMethod(const com::Registry& registry, const std::string& className,
                           const std::string& method, std::vector<oleaut::Variant>& variables) {
    std::vector<oleaut::Variant*> arguments;
    for (oleaut::Variant& variable : variables)
        arguments.push_back(&variable);
    return com::callByName(*createRegisteredObject(registry, className), method, arguments);
}

void printOutcome(std::ostream& out, const oleaut::Variant& result,
                  const std::vector<oleaut::Variant>& variables, std::string_view indent) {
    out << indent << "result: " << describe(result) << '\n';
    for (size_t i = 0; i < variables.size(); ++i)
        out << indent << "arg " << i + 1 << ": " << describe(variables[i]) << '\n';
}

int runCall(const std::string& className, const std::string& method,
            const std::vector<std::string>& words) {
    // Read before the call's error handling: a word that is no argument is a usage error.
    std::vector<oleaut::Variant> variables;
    for (const std::string& word : words)
        variables.push_back(parseArgument(word));
    try {
        const com::Registry registry = com::Registry::load(com::registryPath());
        const oleaut::Variant result = callMethod(registry, className, method, variables);
        printOutcome(std::cout, result, variables, "");
        return 0;
    } catch (...) {
        return reportError();
    }
}

}  // namespace host
