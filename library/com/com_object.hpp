#pragma once
// An object of one of the library's classes as clients see it: the class's own implementation
// (Impl, which implements the typed interface) together with the object interfaces and calls by
// name through the interface's dispatch table, counted as a live object of the library while it
// exists.

#include <algorithm>
#include <memory>
#include <string>

#include "library/com/dispatch_table.hpp"
#include "library/com/type_library.hpp"
#include "platform/com/interfaces.hpp"
#include "platform/com/module_count.hpp"

namespace kalvik {

// Error 438 for a dispatch identifier the object does not have.
[[noreturn]] void memberNotFound(std::string_view className, int32_t dispid);

template <class Interface, class Impl>
class ComObject : public Impl,
                  public com::IDispatch,
                  public std::enable_shared_from_this<ComObject<Interface, Impl>> {
  public:
    // IUnknown, IDispatch and the class's interface (and its alias, where it has one) are all
    // answered by the same object.
    static bool answers(const com::Guid& iid) noexcept {
        if constexpr (requires { Interface::kIidAlias; }) {
            if (iid == Interface::kIidAlias) return true;
        }
        return iid == com::kIidIUnknown || iid == com::kIidIDispatch || iid == Interface::kIid;
    }

    com::HResult QueryInterface(const com::Guid& iid,
                                std::shared_ptr<com::IUnknown>& out) noexcept override {
        if (!answers(iid)) {
            out.reset();
            return com::kNoInterface;
        }
        out = std::static_pointer_cast<com::IDispatch>(this->shared_from_this());
        return com::kOk;
    }

    using com::IDispatch::GetIDsOfNames;
    using com::IDispatch::Invoke;

    com::HResult GetIDsOfNames(std::span<const std::string_view> names,
                               std::span<int32_t> ids) noexcept override {
        if (names.empty() || ids.size() < names.size()) return com::kFail;
        std::fill(ids.begin(), ids.end(), com::kDispidUnknown);
        bool allKnown = false;
        com::ErrorInfo error;  // names compare through folded copies, which may fail to allocate
        const com::HResult hr = com::guarded(error, [&] {
            const DispatchTable<Interface>& table = dispatchTable<Interface>();
            const std::optional<int32_t> dispid = table.dispidOf(names[0]);
            if (!dispid) return;
            ids[0] = *dispid;
            allKnown = true;
            for (size_t i = 1; i < names.size(); ++i) {
                const std::optional<int32_t> position = table.method(*dispid)->positionOf(names[i]);
                if (position) ids[i] = *position;
                allKnown = allKnown && position;
            }
        });
        if (com::failed(hr)) return hr;
        return allKnown ? com::kOk : com::kUnknownName;
    }

    com::HResult Invoke(int32_t dispid, com::Arguments args, com::NamedArguments named,
                        oleaut::Variant& result, com::ErrorInfo& error) noexcept override {
        const com::HResult hr = com::guarded(error, [&] {
            const DispatchMethod<Interface>* method = dispatchTable<Interface>().method(dispid);
            if (!method) memberNotFound(Interface::kClassName, dispid);
            const std::string name =
                std::string(Interface::kClassName) + "." + std::string(method->name);
            const MethodLabel label{name, method->params};
            result = method->call(*this, label, argumentsInOrder(label, args, named));
        });
        if (com::failed(hr)) {
            result = oleaut::Variant();
            if (error.source.empty()) error.source = classIdentifier(Interface::kClassName);
        }
        return hr;
    }

    com::HResult GetTypeInfoCount(uint32_t& count) noexcept override {
        const com::InterfaceDesc* info = nullptr;
        const com::HResult hr = typeInfo(info);
        count = info ? 1 : 0;
        return hr;
    }

    com::HResult GetTypeInfo(uint32_t index, const com::InterfaceDesc*& info) noexcept override {
        info = nullptr;
        if (index != 0) return com::kBadIndex;
        const com::HResult hr = typeInfo(info);
        return com::failed(hr) || info ? hr : com::kBadIndex;
    }

  private:
    // The description of Interface, built on first use.
    static com::HResult typeInfo(const com::InterfaceDesc*& info) noexcept {
        com::ErrorInfo error;
        return com::guarded(error, [&] { info = describedInterface(Interface::kIid); });
    }

    com::LiveObject live_;
};

}  // namespace kalvik
