// The four entry points of the in-process server, with C types only: a failure's error is the
// calling thread's last error of the C interface.

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "library/com/c_interface.hpp"
#include "library/com/class_factory.hpp"
#include "library/com/registration.hpp"
#include "platform/com/module_count.hpp"
#include "platform/com/registry.hpp"

namespace {

// The file this code was loaded from.
std::filesystem::path thisLibraryFile() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&thisLibraryFile), &info) || !info.dli_fname)
        throw oleaut::Error(com::kInternalError, "cannot tell the library's own file");
    return std::filesystem::weakly_canonical(info.dli_fname);
}

// The status of a body run at the boundary; its failure becomes the thread's last error.
template <class Body>
com::HResult atBoundary(Body&& body) noexcept {
    com::ErrorInfo error;
    const com::HResult hr = com::guarded(error, body);
    if (com::failed(hr)) kalvik::c_interface::setLastError(std::move(error));
    return hr;
}

template <class Change>
com::HResult changeRegistry(Change change) noexcept {
    return atBoundary([&] {
        const std::filesystem::path file = com::registryPath();
        com::Registry registry = com::Registry::load(file);
        change(registry);
        registry.save(file);
    });
}

com::Guid guidOf(const kalvik_guid& c) {
    com::Guid guid;
    std::copy(std::begin(c.bytes), std::end(c.bytes), guid.bytes.begin());
    return guid;
}

}  // namespace

extern "C" {

KALVIK_API int32_t DllRegisterServer(void) {
    return changeRegistry(
        [](com::Registry& registry) { kalvik::registerClasses(registry, thisLibraryFile()); });
}

KALVIK_API int32_t DllUnregisterServer(void) {
    return changeRegistry([](com::Registry& registry) { kalvik::unregisterClasses(registry); });
}

KALVIK_API int32_t DllGetClassObject(const kalvik_guid* clsid, const kalvik_guid* iid,
                                     kalvik_object** factory) {
    if (!clsid || !iid || !factory) return com::kFail;
    *factory = nullptr;
    std::shared_ptr<com::IUnknown> object;
    const com::HResult hr = kalvik::getClassObject(guidOf(*clsid), guidOf(*iid), object);
    if (com::failed(hr)) return hr;
    return atBoundary([&] { *factory = kalvik::c_interface::handOut(std::move(object)); });
}

KALVIK_API int32_t DllCanUnloadNow(void) {
    return com::canUnloadNow() ? com::kOk : com::kFalse;
}

}  // extern "C"
