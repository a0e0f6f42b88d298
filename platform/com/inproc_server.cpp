/*
 * Loads in-process COM servers from shared libraries and creates scriptable objects from them. An
 * InprocServer opens a library with dlopen and resolves its four Dll entry points when it is
 * built, failing as cannot-create if any is absent. createObject turns a name, either a CLSID or a
 * registered class identifier, into a CLSID through the registry. It then finds the library
 * registered for that CLSID and asks that library's class factory for an IDispatch. callByName
 * calls methods on such objects by name.
 */
#include "platform/com/inproc_server.hpp"

#include <dlfcn.h>

#include <vector>

#include "platform/oleaut/error.hpp"
#include "platform/oleaut/error_text.hpp"
#include "platform/oleaut/text.hpp"

namespace com {
namespace {

[[noreturn]] void cannotCreate(std::string_view what) {
    throw oleaut::Error(oleaut::kCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(what));
}

// Rethrows a failing status as the callee's error, carrying what it reported in error; a success
// returns quietly.
void check(HResult hr, const ErrorInfo& error) {
    if (failed(hr)) throw errorOfStatus(hr, error);
}

}  // namespace

InprocServer::InprocServer(const std::filesystem::path& file) : file_(file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        cannotCreate("library file " + oleaut::echoedPath(file.string()) + " is missing");
    // RTLD_NOW resolves the library's symbols at load, so an unresolved one fails here with
    // dlerror's text instead of at a later call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        cannotCreate("cannot load " + oleaut::echoedPath(file.string()) + ": " + dlerror());
    // Each lookup that finds nothing throws, so a constructed server holds all four entry points.
    const auto entry = [&](const char* name) {
        void* symbol = dlsym(handle, name);
        if (!symbol) cannotCreate(oleaut::echoedPath(file.string()) + " does not export " + name);
        return symbol;
    };
    register_ = reinterpret_cast<DllRegisterServerFunction*>(entry("DllRegisterServer"));
    unregister_ = reinterpret_cast<DllUnregisterServerFunction*>(entry("DllUnregisterServer"));
    getClassObject_ = reinterpret_cast<DllGetClassObjectFunction*>(entry("DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<DllCanUnloadNowFunction*>(entry("DllCanUnloadNow"));
}

void InprocServer::registerServer() const {
    ErrorInfo error;
    check(register_(&error), error);
}

void InprocServer::unregisterServer() const {
    ErrorInfo error;
    check(unregister_(&error), error);
}

std::shared_ptr<IClassFactory> InprocServer::classFactory(const Guid& clsid) const {
    std::shared_ptr<IUnknown> factory;
    const HResult hr = getClassObject_(&clsid, &kIidIClassFactory, &factory);
    // A success that yields no object counts as failure too, so interfaceCast is never given null.
    if (failed(hr) || !factory)
        cannotCreate(clsid.toString() + " is not a class of " + oleaut::echoedPath(file_.string()));
    return interfaceCast<IClassFactory>(std::move(factory));
}

bool InprocServer::canUnloadNow() const {
    return canUnloadNow_() == kOk;
}

std::shared_ptr<IDispatch> createObject(const Registry& registry, std::string_view name) {
    // A name that parses as a GUID is taken as the CLSID directly, skipping the identifier lookup.
    std::optional<Guid> clsid = Guid::tryParse(name);
    std::string identifier(name);
    if (!clsid) {
        const std::vector<std::string> found = matchingClassIdentifiers(registry, name);
        if (found.empty()) cannotCreate(oleaut::echoed(identifier) + " is not registered");
        // More than one match is refused, not guessed: for matches A.B and A.C the message lists
        // "A.B, A.C".
        if (found.size() > 1) {
            std::string all;
            for (const std::string& one : found)
                all += (all.empty() ? "" : ", ") + one;
            cannotCreate(identifier + " is ambiguous: it may mean " + all);
        }
        identifier = found.front();
        // The CLSID subkey holds the CLSID as text; a missing or unparsable value fails the same
        // way.
        const std::optional<std::string> text = registry.value(identifier + "\\CLSID");
        if (text) clsid = Guid::tryParse(*text);
        if (!clsid) cannotCreate(identifier + " has no valid CLSID in the registry");
    }
    // The library path is the CLSID's InprocServer32 value, keyed by the GUID's text form.
    const std::optional<std::string> file =
        registry.value("CLSID\\" + clsid->toString() + "\\InprocServer32");
    if (!file) cannotCreate(identifier + " has no library registered");
    const InprocServer server(*file);
    std::shared_ptr<IUnknown> object;
    // A failed or empty CreateInstance fails naming only the identifier.
    const HResult hr = server.classFactory(*clsid)->CreateInstance(kIidIDispatch, object);
    if (failed(hr) || !object) cannotCreate(identifier);
    return interfaceCast<IDispatch>(std::move(object));
}

oleaut::Variant callByName(IDispatch& object, std::string_view method, Arguments args,
                           std::span<const std::string> names) {
    std::vector<std::string_view> all{method};
    all.insert(all.end(), names.begin(), names.end());
    // Preset to kDispidUnknown, so an unresolved name is found by its value.
    std::vector<int32_t> ids(all.size(), kDispidUnknown);
    (void)object.GetIDsOfNames(all, ids);
    if (ids[0] == kDispidUnknown) {
        throw oleaut::Error(
            kMemberNotFoundError,
            "Object doesn't support this property or method: " + oleaut::echoed(method));
    }
    for (size_t i = 1; i < ids.size(); ++i) {
        if (ids[i] == kDispidUnknown) {
            throw oleaut::Error(kNamedArgumentNotFoundError,
                                "Named argument not found: " + std::string(method) +
                                    " has no parameter " + oleaut::echoed(all[i]));
        }
    }
    oleaut::Variant result;
    ErrorInfo error;
    check(object.Invoke(ids[0], args, std::span(ids).subspan(1), result, error), error);
    return result;
}

}  // namespace com
