#pragma once
// The object interfaces every client and class shares: IUnknown (interface query), IDispatch (calls
// by name and dispatch identifier with variant arguments) and IClassFactory. Every operation is
// noexcept and reports failure as a status; objects are owned through std::shared_ptr, which is
// the reference count.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/com/guid.hpp"
#include "platform/com/status.hpp"
#include "platform/com/type_info.hpp"
#include "platform/oleaut/variant.hpp"

namespace com {

inline constexpr Guid kIidIUnknown = Guid::parse("{00000000-0000-0000-C000-000000000046}");
inline constexpr Guid kIidIClassFactory = Guid::parse("{00000001-0000-0000-C000-000000000046}");
inline constexpr Guid kIidIDispatch = Guid::parse("{00020400-0000-0000-C000-000000000046}");

// A variant holds any object through oleaut::Object, so every interface derives from it.
class IUnknown : public oleaut::Object {
  public:
    // This object seen through interface iid, or kNoInterface (out left empty).
    virtual HResult QueryInterface(const Guid& iid, std::shared_ptr<IUnknown>& out) noexcept = 0;
};

// The arguments of a call: each is the caller's own variable. An in argument is read as a copy; an
// in/out argument may be changed, and the caller sees the change. The positional arguments come
// first, in parameter order; the named ones follow them.
using Arguments = std::span<oleaut::Variant* const>;
// The parameter positions (from 0) of the named arguments, one for each of the last arguments.
using NamedArguments = std::span<const int32_t>;

// The identifier GetIDsOfNames gives a name it does not know.
inline constexpr int32_t kDispidUnknown = -1;

class IDispatch : public IUnknown {
  public:
    // names[0] is a method, the others its parameters; ids gets the method's dispatch identifier
    // and the parameters' positions (from 0), names compared case-insensitively. Any name unknown:
    // kUnknownName, with kDispidUnknown in its place.
    virtual HResult GetIDsOfNames(std::span<const std::string_view> names,
                                  std::span<int32_t> ids) noexcept = 0;
    // Calls the method dispid; its value goes to result. A failure fills error.
    virtual HResult Invoke(int32_t dispid, Arguments args, NamedArguments named,
                           oleaut::Variant& result, ErrorInfo& error) noexcept = 0;
    // How many descriptions of its type the object has: 1.
    virtual HResult GetTypeInfoCount(uint32_t& count) noexcept = 0;
    // The description of the object's interface (index 0), which stays valid while its library is
    // loaded; kBadIndex for another index.
    virtual HResult GetTypeInfo(uint32_t index, const InterfaceDesc*& info) noexcept = 0;

    // One method's dispatch identifier.
    HResult GetIDsOfNames(std::string_view name, int32_t& dispid) noexcept {
        return GetIDsOfNames(std::span(&name, 1), std::span(&dispid, 1));
    }
    // A call with positional arguments only.
    HResult Invoke(int32_t dispid, Arguments args, oleaut::Variant& result,
                   ErrorInfo& error) noexcept {
        return Invoke(dispid, args, {}, result, error);
    }
};

class IClassFactory : public IUnknown {
  public:
    // A new object of the factory's class, seen through interface iid.
    virtual HResult CreateInstance(const Guid& iid, std::shared_ptr<IUnknown>& out) noexcept = 0;
    // Keeps the library loaded (lock) or lets it go (unlock).
    virtual HResult LockServer(bool lock) noexcept = 0;
};

// The interface iid of an object that answered a query for iid.
template <class Interface>
std::shared_ptr<Interface> interfaceCast(std::shared_ptr<IUnknown> object) noexcept {
    return std::static_pointer_cast<Interface>(std::move(object));
}

}  // namespace com
