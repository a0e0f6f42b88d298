// kalvik typelib [CLASS]: the type library as an interface definition, the way a type-library
// viewer shows it, read from an object of the library.

#include "host/type_information.hpp"

#include <iostream>

#include "host/commands.hpp"
#include "platform/com/inproc_server.hpp"

namespace host {
namespace {

// The library whose classes this host runs.
constexpr std::string_view kLibraryName = "Kalvik_dll";

// A registered class of the library, to read the library from.
std::string anyClassOfTheLibrary(const com::Registry& registry) {
    const std::string prefix = std::string(kLibraryName) + ".";
    for (const std::string& identifier : com::registeredClassIdentifiers(registry)) {
        if (identifier.starts_with(prefix)) return identifier;
    }
    throw oleaut::Error(oleaut::kCannotCreateObject,
                        "ActiveX component can't create object: no class of " +
                            std::string(kLibraryName) + " is registered");
}

// The interface with its class and its aliases.
std::string classText(const com::InterfaceDesc& interface) {
    std::string text = com::interfaceText(interface, "");
    if (!interface.library) return text;
    for (const com::CoClassDesc& coclass : interface.library->coclasses) {
        if (coclass.defaultInterface == &interface) text += "\n" + com::coclassText(coclass, "");
    }
    for (const com::AliasDesc& alias : interface.library->aliases) {
        if (alias.of == &interface) text += "\n" + com::aliasText(alias, "");
    }
    return text;
}

}  // namespace

const com::InterfaceDesc& typeInfoOf(const com::Registry& registry, std::string_view className) {
    const auto object = com::createObject(registry, className);
    uint32_t count = 0;
    const com::InterfaceDesc* info = nullptr;
    if (com::failed(object->GetTypeInfoCount(count)) || count == 0 ||
        com::failed(object->GetTypeInfo(0, info)) || !info) {
        throw oleaut::Error(com::kInternalError,
                            std::string(className) + " gives no type information");
    }
    return *info;
}

int runTypeLibrary(const std::string& className) {
    try {
        const com::Registry registry = com::Registry::load(com::registryPath());
        if (className.empty()) {
            const com::InterfaceDesc& info = typeInfoOf(registry, anyClassOfTheLibrary(registry));
            if (!info.library) throw oleaut::Error(com::kInternalError, "no type library");
            std::cout << com::libraryText(*info.library);
        } else {
            std::cout << classText(typeInfoOf(registry, className));
        }
        return 0;
    } catch (...) {
        return reportError();
    }
}

}  // namespace host
