// Creating and calling the library's objects through the C interface, as a scripting client does:
// class factory, instance, call by name through IDispatch.

#include <string>
#include <vector>

#include "library/com/c_interface.hpp"
#include "library/com/class_factory.hpp"
#include "library/com/classes.hpp"
#include "library/com/type_library.hpp"
#include "platform/com/call_by_name.hpp"
#include "platform/oleaut/text.hpp"

namespace kalvik::c_interface {
namespace {

// Every failure to make an object ends here as error oleaut::kCannotCreateObject, its text naming
// what could not be made, and boundary turns that into the returned error number and this thread's
// last error.
[[noreturn]] void cannotCreate(std::string_view what) {
    throw oleaut::Error(oleaut::kCannotCreateObject,
                        "ActiveX component can't create object: " + std::string(what));
}

// A handle whose object lacks the interface is refused with error 5 carrying what; a null handle
// has already been refused with 424 by objectOf.
template <class Interface>
Interface& as(kalvik_object* handle, const char* what) {
    auto* typed = dynamic_cast<Interface*>(objectOf(handle).get());
    if (!typed) invalidArgument(what);
    return *typed;
}

// A new object of the factory's class, seen through IDispatch.
oleaut::ObjectRef instanceOf(com::IClassFactory& factory, std::string_view className) {
    std::shared_ptr<com::IUnknown> object;
    // A failed creation and a success that leaves the pointer empty are both treated as the object
    // not being made.
    if (com::failed(factory.CreateInstance(com::kIidIDispatch, object)) || !object)
        cannotCreate(className);
    return object;
}

const ClassInfo& classNamed(const char* name) {
    if (!name) invalidArgument("no class name (NULL)");
    // A name that parses as a GUID is looked up only as a CLSID and never as a class name, so the
    // class name is used only when the text is not a GUID.
    const std::optional<com::Guid> clsid = com::Guid::tryParse(name);
    const ClassInfo* info = clsid ? findClass(*clsid) : findClass(std::string_view(name));
    if (!info)
        cannotCreate(oleaut::echoed(name) + " is not a class of " + std::string(kTypeLibraryName));
    return *info;
}

}  // namespace
}  // namespace kalvik::c_interface

using namespace kalvik;
using namespace kalvik::c_interface;

extern "C" {

KALVIK_API int kalvik_create(const char* class_name, kalvik_object** object) {
    // The out pointer is cleared before anything else, so every error return leaves the caller
    // null instead of a stale handle; it is set only at the very end, to a handle with one
    // reference that the caller owns.
    if (object) *object = nullptr;
    return boundary([&] {
        if (!object) invalidArgument("nowhere to put the object (NULL)");
        const ClassInfo& info = classNamed(class_name);
        std::shared_ptr<com::IUnknown> factory;
        if (com::failed(getClassObject(info.clsid, com::kIidIClassFactory, factory)))
            cannotCreate(info.name);
        *object = handOut(
            instanceOf(*com::interfaceCast<com::IClassFactory>(std::move(factory)), info.name));
    });
}

KALVIK_API int kalvik_factory_create(kalvik_object* factory, kalvik_object** object) {
    // Works as kalvik_create does, with a factory the caller already holds; a failure can only
    // name "the factory's class", since no class name is known here.
    if (object) *object = nullptr;
    return boundary([&] {
        if (!object) invalidArgument("nowhere to put the object (NULL)");
        *object = handOut(instanceOf(as<com::IClassFactory>(factory, "not a class factory"),
                                     "the factory's class"));
    });
}

KALVIK_API int kalvik_factory_lock(kalvik_object* factory, int lock) {
    return boundary([&] {
        (void)as<com::IClassFactory>(factory, "not a class factory").LockServer(lock != 0);
    });
}

KALVIK_API int kalvik_call(kalvik_object* object, const char* method, int argc, kalvik_value* args,
                           int named_count, const char* const* names, kalvik_value* result) {
    // Cleared first so that every failure leaves the result Empty.
    if (result) *result = kalvik_empty();
    // Declared outside the boundary so that the copy-back below can still read the converted
    // arguments after the call has thrown.
    std::vector<oleaut::Variant> variables;
    const int status = boundary([&] {
        if (!method) invalidArgument("no method name (NULL)");
        if (argc < 0 || (argc > 0 && !args)) invalidArgument("no arguments where some are counted");
        // For example, argc 2 with named_count 3 is refused here before any argument is read.
        if (named_count < 0 || named_count > argc || (named_count > 0 && !names))
            invalidArgument("more named arguments than arguments, or no names");
        com::IDispatch& dispatch = as<com::IDispatch>(object, "not an object with methods");
        // A malformed argument stops the conversion with error 5 partway through, which leaves
        // fewer variables than argc.
        for (int i = 0; i < argc; ++i)
            variables.push_back(variantOf(args[i]));
        std::vector<std::string> parameterNames;
        for (int i = 0; i < named_count; ++i) {
            if (!names[i]) invalidArgument("a named argument without its name (NULL)");
            parameterNames.emplace_back(names[i]);
        }
        // The addresses are taken only after every push_back, because a vector that grows would
        // invalidate pointers taken earlier.
        std::vector<oleaut::Variant*> pointers;
        for (oleaut::Variant& variable : variables)
            pointers.push_back(&variable);
        const oleaut::Variant value = com::callByName(dispatch, method, pointers, parameterNames);
        if (result) *result = ownedValue(value);
    });
    // Every argument now holds what the library filled: the value after the call, or Empty where
    // the arguments were refused before they were read.
    for (int i = 0; i < argc && args; ++i) {
        // Each argument receives its own value back only when all argc were converted; with argc 3
        // and the second malformed, variables holds 1, so all three become Empty.
        args[i] = static_cast<size_t>(i) < variables.size() && variables.size() == size_t(argc)
                      ? ownedValue(variables[static_cast<size_t>(i)])
                      : kalvik_empty();
    }
    // KALVIK_OK, or the error number that boundary has also kept as this thread's last error.
    return status;
}

}  // extern "C"
