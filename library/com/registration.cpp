/*
 * Adds and removes registry entries for every class that classes() lists. This covers the type
 * library key pointing at the library file and, for each class, its identifier key, its CLSID key
 * naming the file as an apartment-threaded in-process server, and its interface keys using the
 * standard automation marshaller. registerClasses begins by calling unregisterClasses, so
 * registering again replaces the earlier entries instead of leaving stale subkeys. Both functions
 * only change the Registry object they are given: changeRegistry in exports.cpp loads it before
 * the call and saves it afterwards.
 */
#include "library/com/registration.hpp"

#include <string>

#include "library/com/classes.hpp"
#include "library/com/type_library.hpp"

namespace kalvik {
namespace {

// The standard marshaller of dual interfaces.
constexpr std::string_view kAutomationProxy = "{00020424-0000-0000-C000-000000000046}";

// Formats a version as "major.minor", so Version{1, 1} becomes "1.1".
std::string version(com::Version version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor);
}

std::string typeLibraryKey() {
    return "TypeLib\\" + kTypeLibraryId.toString();
}
std::string classKey(const ClassInfo& info) {
    return "CLSID\\" + info.clsid.toString();
}
std::string interfaceKey(const com::Guid& iid) {
    return "Interface\\" + iid.toString();
}

// Writes the four values an interface needs. It is called once with the class's own interface
// identifier and, when an alias exists, once more with that alias.
void registerInterface(com::Registry& registry, const com::Guid& iid, std::string_view name) {
    const std::string key = interfaceKey(iid);
    registry.set(key, name);
    registry.set(key + "\\ProxyStubClsid32", kAutomationProxy);
    registry.set(key + "\\TypeLib", kTypeLibraryId.toString());
    registry.set(key + "\\TypeLib\\Version", version(kTypeLibraryVersion));
}

}  // namespace

void registerClasses(com::Registry& registry, const std::filesystem::path& libraryFile) {
    // Clears all keys this module owns first, so subkeys left from an earlier registration are not
    // kept alongside the new ones.
    unregisterClasses(registry);
    const std::string file = libraryFile.string();
    const std::string libraryVersion = version(kTypeLibraryVersion);
    const std::string library = typeLibraryKey() + "\\" + libraryVersion;
    registry.set(library, kTypeLibraryName);
    // The library file path is stored under the version key's 0\linux subkey.
    registry.set(library + "\\0\\linux", file);
    for (const ClassInfo& info : classes()) {
        const std::string identifier = classIdentifier(info.name);
        const std::string clsid = info.clsid.toString();
        // The identifier key maps back to the class's CLSID through its CLSID subkey, and the
        // CLSID key maps forward to the identifier through its ProgID subkey.
        registry.set(identifier, info.name);
        registry.set(identifier + "\\CLSID", clsid);
        const std::string key = classKey(info);
        registry.set(key, identifier);
        registry.set(key + "\\InprocServer32", file);
        registry.set(key + "\\InprocServer32\\ThreadingModel", "Apartment");
        registry.set(key + "\\ProgID", identifier);
        registry.set(key + "\\TypeLib", kTypeLibraryId.toString());
        registry.set(key + "\\VERSION", version(info.version));
        registerInterface(registry, info.iid, interfaceName(info.name));
        // An alias interface is registered under aliasName, and both interfaces point to the same
        // type library.
        if (info.iidAlias) registerInterface(registry, *info.iidAlias, aliasName(info.name));
    }
}

void unregisterClasses(com::Registry& registry) {
    // Removes the whole type library tree, every version of it, not just kTypeLibraryVersion.
    registry.removeTree(typeLibraryKey());
    for (const ClassInfo& info : classes()) {
        registry.removeTree(classIdentifier(info.name));
        registry.removeTree(classKey(info));
        registry.removeTree(interfaceKey(info.iid));
        if (info.iidAlias) registry.removeTree(interfaceKey(*info.iidAlias));
    }
}

}  // namespace kalvik
