#pragma once
// The library as any front-end reaches it, through its C interface: the library file a class is
// registered with, its entry points, class factories, objects and calls by name.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/com/kalvik.h"
#include "platform/com/guid.hpp"
#include "platform/com/registry.hpp"
#include "platform/oleaut/variant.hpp"

namespace host {

// The functions of a loaded library file's C interface.
struct KalvikApi {
    decltype(&DllRegisterServer) registerServer;
    decltype(&DllUnregisterServer) unregisterServer;
    decltype(&DllGetClassObject) getClassObject;
    decltype(&DllCanUnloadNow) canUnloadNow;
    decltype(&kalvik_factory_create) factoryCreate;
    decltype(&kalvik_factory_lock) factoryLock;
    decltype(&kalvik_addref) addref;
    decltype(&kalvik_release) release;
    decltype(&kalvik_call) call;
    decltype(&kalvik_value_clear) valueClear;
    decltype(&kalvik_type_information) typeInformation;
    decltype(&kalvik_errcode) errcode;
    decltype(&kalvik_errmsg) errmsg;
    decltype(&kalvik_errsource) errsource;
};

// One reference to an object of a loaded library.
class ObjectHandle {
  public:
    ObjectHandle(std::shared_ptr<const KalvikApi> api, kalvik_object* object) noexcept;
    ObjectHandle(ObjectHandle&& other) noexcept;
    ObjectHandle& operator=(ObjectHandle&& other) noexcept;
    ~ObjectHandle();

    kalvik_object* get() const noexcept { return object_; }

    // Calls method with variables as its by-reference arguments, the last names.size() of them
    // named; throws the call's error.
    oleaut::Variant call(std::string_view method, std::vector<oleaut::Variant>& variables,
                         const std::vector<std::string>& names = {}) const;
    // The object's interface, as the library describes it.
    const kalvik_interface_info& typeInformation() const;
    // A class factory's new object, and its lock on the library.
    ObjectHandle create() const;
    void lock(bool locked) const;

  private:
    std::shared_ptr<const KalvikApi> api_;
    kalvik_object* object_;
};

// A loaded library file. It stays loaded for the rest of the process: objects it made may
// outlive this.
class LibraryFile {
  public:
    // Error 429 naming the file when it cannot be loaded or lacks a function of the interface.
    explicit LibraryFile(const std::filesystem::path& file);

    void registerServer() const;
    void unregisterServer() const;
    ObjectHandle classFactory(const com::Guid& clsid) const;
    bool canUnloadNow() const;

  private:
    std::filesystem::path file_;
    std::shared_ptr<const KalvikApi> api_;
};

// A new object of the class named by its class identifier ("Kalvik_dll.Ras_Vrem"), bare class
// name or CLSID, made by the library registered for it.
ObjectHandle createObject(const com::Registry& registry, std::string_view name);

}  // namespace host
