/*
 * Loads a library file with dlopen and resolves its fourteen exported entry points into a shared
 * table of functions. Objects the library returns are wrapped in ObjectHandle, which releases them
 * through that table. Each handle holds the table through a shared_ptr, so handles can outlive the
 * LibraryFile that made them. Calls convert variants to the library's C values, borrowing text and
 * object pointers for the call's duration, then convert each value back and clear it. createObject
 * resolves a name or GUID text through the registry to a file and class, loads the file and asks
 * the class factory for an instance.
 */
#include "host/library_file.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <utility>

#include "library/com/kalvik_variant.hpp"
#include "platform/com/interfaces.hpp"
#include "platform/com/status.hpp"
#include "platform/oleaut/error_text.hpp"
#include "platform/oleaut/text.hpp"

namespace host {
namespace {

[[noreturn]] void cannotCreate(std::string_view what) {
    throw oleaut::Error(oleaut::kCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(what));
}

// The library's last error as an exception.
[[noreturn]] void throwLastError(const KalvikApi& api) {
    throw oleaut::Error(api.errcode(), api.errmsg(), api.errsource());
}

// Any status other than KALVIK_OK counts as failure and is turned into the library's last error.
void check(const KalvikApi& api, int status) {
    if (status != KALVIK_OK) throwLastError(api);
}

kalvik_guid guidOf(const com::Guid& guid) {
    kalvik_guid c{};
    // The GUID's bytes are copied unchanged, with no byte-order conversion.
    std::copy(guid.bytes.begin(), guid.bytes.end(), c.bytes);
    return c;
}

// An object a call gave back, held in a variant.
class HeldObject : public oleaut::Object {
  public:
    // Owns the handle, so the library object stays referenced for as long as the variant holding
    // it lives.
    explicit HeldObject(ObjectHandle handle) : handle(std::move(handle)) {}
    ObjectHandle handle;
};

// A variable as the library reads it: its text and object stay the variable's.
kalvik_value borrowed(const oleaut::Variant& value) {
    // The text callback returns c_str of the variant's own string, so the C value is valid only
    // while that variant lives unchanged.
    return kalvik::cValueOf(
        value, [](const std::string& text) { return text.c_str(); },
        [](const oleaut::ObjectRef& object) -> kalvik_object* {
            // Only objects this module wrapped can be passed; any other non-null object is a type
            // mismatch, and an empty reference becomes a null pointer.
            const auto* held = dynamic_cast<const HeldObject*>(object.get());
            if (object && !held) throw oleaut::typeMismatchError();
            return held ? held->handle.get() : nullptr;
        });
}

// A value the library filled, as a variant (holding a reference of its own to an object); the
// value is cleared.
oleaut::Variant takenOver(const std::shared_ptr<const KalvikApi>& api, kalvik_value& value) {
    oleaut::Variant variant = kalvik::variantOfC(
        value,
        [&](kalvik_object* object) -> oleaut::ObjectRef {
            // addref gives the new handle a reference of its own, which its destructor later
            // releases.
            return std::make_shared<HeldObject>(ObjectHandle(api, api->addref(object)));
        },
        [] { return oleaut::Variant(); });
    // Clearing happens after the conversion, so the value can be filled again by another call.
    api->valueClear(&value);
    return variant;
}

}  // namespace

ObjectHandle::ObjectHandle(std::shared_ptr<const KalvikApi> api, kalvik_object* object) noexcept
    : api_(std::move(api)), object_(object) {}

// The source is left with a null object, so its destructor releases nothing.
ObjectHandle::ObjectHandle(ObjectHandle&& other) noexcept
    : api_(other.api_), object_(std::exchange(other.object_, nullptr)) {}

ObjectHandle& ObjectHandle::operator=(ObjectHandle&& other) noexcept {
    if (this != &other) {
        // Releases the object currently held before taking over the other one, so no reference is
        // leaked.
        if (object_) api_->release(object_);
        api_ = other.api_;
        object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
}

ObjectHandle::~ObjectHandle() {
    if (object_) api_->release(object_);
}

oleaut::Variant ObjectHandle::call(std::string_view method, std::vector<oleaut::Variant>& variables,
                                   const std::vector<std::string>& names) const {
    // The values borrow from variables, which must therefore stay unchanged until the call
    // returns.
    std::vector<kalvik_value> values;
    for (const oleaut::Variant& variable : variables)
        values.push_back(borrowed(variable));
    std::vector<const char*> nameTexts;
    for (const std::string& name : names)
        nameTexts.push_back(name.c_str());
    const std::string methodText(method);
    kalvik_value result = kalvik_empty();
    const int status =
        api_->call(object_, methodText.c_str(), static_cast<int>(values.size()), values.data(),
                   static_cast<int>(nameTexts.size()), nameTexts.data(), &result);
    // Every value is taken over and cleared whether or not the call succeeded. Variables are
    // overwritten only on success, so a failed call leaves the caller's arguments as they were.
    for (size_t i = 0; i < values.size(); ++i) {
        oleaut::Variant after = takenOver(api_, values[i]);
        if (status == KALVIK_OK) variables[i] = std::move(after);
    }
    // The result is cleared before the error is thrown, so a failure leaves nothing held.
    oleaut::Variant value = takenOver(api_, result);
    if (status != KALVIK_OK) throwLastError(*api_);
    return value;
}

const kalvik_interface_info& ObjectHandle::typeInformation() const {
    // A null answer is turned into the library's last error. Otherwise the reference points into
    // data the library returned.
    const kalvik_interface_info* info = api_->typeInformation(object_);
    if (!info) throwLastError(*api_);
    return *info;
}

ObjectHandle ObjectHandle::create() const {
    kalvik_object* object = nullptr;
    // The new object is wrapped only after the factory reports KALVIK_OK.
    check(*api_, api_->factoryCreate(object_, &object));
    return ObjectHandle(api_, object);
}

void ObjectHandle::lock(bool locked) const {
    check(*api_, api_->factoryLock(object_, locked ? 1 : 0));
}

LibraryFile::LibraryFile(const std::filesystem::path& file) : file_(file) {
    std::error_code ec;
    // The error_code overload makes an unreadable path report as missing instead of throwing.
    if (!std::filesystem::exists(file, ec))
        cannotCreate("library file " + oleaut::echoedPath(file.string()) + " is missing");
    // RTLD_NOW resolves all the library's symbols at load, so unresolved dependencies fail here.
    // RTLD_LOCAL keeps its symbols out of later lookups.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        cannotCreate("cannot load " + oleaut::echoedPath(file.string()) + ": " + dlerror());
    // The first unexported name aborts construction with a cannot-create error before api_ is set.
    const auto entry = [&]<class Function>(Function& function, const char* name) {
        void* symbol = dlsym(handle, name);
        if (!symbol) cannotCreate(oleaut::echoedPath(file.string()) + " does not export " + name);
        function = reinterpret_cast<Function>(symbol);
    };
    KalvikApi api{};
    entry(api.registerServer, "DllRegisterServer");
    entry(api.unregisterServer, "DllUnregisterServer");
    entry(api.getClassObject, "DllGetClassObject");
    entry(api.canUnloadNow, "DllCanUnloadNow");
    entry(api.factoryCreate, "kalvik_factory_create");
    entry(api.factoryLock, "kalvik_factory_lock");
    entry(api.addref, "kalvik_addref");
    entry(api.release, "kalvik_release");
    entry(api.call, "kalvik_call");
    entry(api.valueClear, "kalvik_value_clear");
    entry(api.typeInformation, "kalvik_type_information");
    entry(api.errcode, "kalvik_errcode");
    entry(api.errmsg, "kalvik_errmsg");
    entry(api.errsource, "kalvik_errsource");
    api_ = std::make_shared<const KalvikApi>(api);
}

void LibraryFile::registerServer() const {
    if (com::failed(api_->registerServer())) throwLastError(*api_);
}

void LibraryFile::unregisterServer() const {
    if (com::failed(api_->unregisterServer())) throwLastError(*api_);
}

ObjectHandle LibraryFile::classFactory(const com::Guid& clsid) const {
    const kalvik_guid c = guidOf(clsid), factoryIid = guidOf(com::kIidIClassFactory);
    kalvik_object* factory = nullptr;
    // A success status with a null factory is also treated as the class not being in the file.
    if (com::failed(api_->getClassObject(&c, &factoryIid, &factory)) || !factory)
        cannotCreate(clsid.toString() + " is not a class of " + oleaut::echoedPath(file_.string()));
    return ObjectHandle(api_, factory);
}

bool LibraryFile::canUnloadNow() const {
    // Only the exact KALVIK_S_OK value gives true; any other status gives false.
    return api_->canUnloadNow() == KALVIK_S_OK;
}

ObjectHandle createObject(const com::Registry& registry, std::string_view name) {
    // Text that parses as a GUID is used directly and skips the name lookup.
    std::optional<com::Guid> clsid = com::Guid::tryParse(name);
    std::string identifier(name);
    if (!clsid) {
        const std::vector<std::string> found = com::matchingClassIdentifiers(registry, name);
        // The library's classes are registered by a command of this program.
        if (found.empty()) {
            cannotCreate(oleaut::echoed(identifier) +
                         " is not registered; register the library with `kalvik register`");
        }
        // For several matches the message lists them all: for example, found {"A", "B"} gives "A,
        // B".
        if (found.size() > 1) {
            std::string all;
            for (const std::string& one : found)
                all += (all.empty() ? "" : ", ") + one;
            cannotCreate(identifier + " is ambiguous: it may mean " + all);
        }
        identifier = found.front();
        // The class is read from the identifier's CLSID subkey and must itself parse as a GUID.
        const std::optional<std::string> text = registry.value(identifier + "\\CLSID");
        if (text) clsid = com::Guid::tryParse(*text);
        if (!clsid) cannotCreate(identifier + " has no valid CLSID in the registry");
    }
    const std::optional<std::string> file =
        registry.value("CLSID\\" + clsid->toString() + "\\InprocServer32");
    if (!file) cannotCreate(identifier + " has no library registered");
    // The factory handle is released when the function returns, after create has made the object.
    const ObjectHandle factory = LibraryFile(*file).classFactory(*clsid);
    try {
        return factory.create();
    } catch (const oleaut::Error&) {
        cannotCreate(identifier);
    }
}

}  // namespace host
