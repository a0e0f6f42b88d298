// The type library as the C interface's structures, made once from the library's description.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "library/com/c_interface.hpp"
#include "library/com/type_library.hpp"
#include "platform/com/interfaces.hpp"

namespace kalvik::c_interface {
namespace {

// The C structure starts zeroed and receives the GUID's bytes in the order com::Guid holds them.
kalvik_guid guidOf(const com::Guid& guid) {
    kalvik_guid c{};
    std::copy(guid.bytes.begin(), guid.bytes.end(), c.bytes);
    return c;
}

// Mirrors a type library description as C structures whose strings and arrays all live in this
// object's containers and point into one another. The only instance is the static one built by
// cLibrary, so every pointer handed out stays valid for the rest of the program.
class CLibrary {
  public:
    explicit CLibrary(const com::TypeLibDesc& library) : described_(library) {
        // Reserved whole first: the structures point at each other.
        interfaces_.reserve(library.interfaces.size());
        // There is one slot per interface, addressed by the interface's index, so interfaceOf can
        // fill slot i without the outer containers growing.
        methods_.resize(library.interfaces.size());
        params_.resize(library.interfaces.size());
        for (size_t i = 0; i < library.interfaces.size(); ++i)
            interfaces_.push_back(interfaceOf(library.interfaces[i], i));
        // Classes and aliases come after the interfaces because find resolves their interface
        // pointers against interfaces_; a default interface that is not among them becomes null.
        for (const com::CoClassDesc& coclass : library.coclasses) {
            classes_.push_back({text(coclass.name), guidOf(coclass.clsid), coclass.version.major,
                                coclass.version.minor, find(coclass.defaultInterface)});
        }
        for (const com::AliasDesc& alias : library.aliases) {
            aliases_.push_back({text(alias.name), guidOf(alias.iid), alias.version.major,
                                alias.version.minor, alias.flags, find(alias.of)});
        }
        for (std::string_view import : library.imports)
            imports_.push_back(text(import));
        // This is filled last, once imports_, classes_ and aliases_ have stopped growing and their
        // data() pointers can no longer move; each interface already holds &library_, because a
        // member's address is fixed.
        library_ = {text(library.name),
                    guidOf(library.libid),
                    library.version.major,
                    library.version.minor,
                    static_cast<int>(imports_.size()),
                    imports_.data(),
                    static_cast<int>(classes_.size()),
                    classes_.data(),
                    static_cast<int>(aliases_.size()),
                    aliases_.data()};
    }
    // A copy would keep pointers into the original's containers.
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;

    // The structure of a described interface of this library, or null.
    const kalvik_interface_info* find(const com::InterfaceDesc* interface) const {
        // Matches by address, so only the very InterfaceDesc objects in described_ are found, and
        // an equal description held elsewhere gives null; interfaces_[i] was built from
        // interfaces[i].
        for (size_t i = 0; i < interfaces_.size(); ++i) {
            if (&described_.interfaces[i] == interface) return &interfaces_[i];
        }
        return nullptr;
    }

  private:
    // A deque never moves the elements it already holds on emplace_back, so earlier c_str()
    // pointers stay valid.
    const char* text(std::string_view view) { return texts_.emplace_back(view).c_str(); }

    kalvik_type_info typeOf(const com::TypeDesc& type) {
        // An Empty type gets "" and no stored text.
        return {type.vt, type.vt == com::kVtEmpty ? "" : text(com::typeText(type))};
    }

    kalvik_interface_info interfaceOf(const com::InterfaceDesc& interface, size_t index) {
        std::vector<kalvik_method_info>& methods = methods_[index];
        std::deque<std::vector<kalvik_param_info>>& params = params_[index];
        for (const com::FuncDesc& function : interface.functions) {
            // Each parameter list is a new deque element, so the data() pointers of earlier lists
            // stay valid; methods.data() is read only after the loop, once no further push_back
            // can reallocate it.
            std::vector<kalvik_param_info>& list = params.emplace_back();
            for (const com::ParamDesc& param : function.params)
                list.push_back({text(param.name), typeOf(param.type), param.inOut ? 1 : 0});
            methods.push_back({text(function.name), function.dispid, static_cast<int>(list.size()),
                               list.data(), typeOf(function.result)});
        }
        return {text(interface.name),    guidOf(interface.iid),
                interface.version.major, interface.version.minor,
                interface.flags,         static_cast<int>(methods.size()),
                methods.data(),          &library_};
    }

    // find compares addresses inside this description, so the description must outlive this
    // object.
    const com::TypeLibDesc& described_;
    std::deque<std::string> texts_;
    std::vector<std::vector<kalvik_method_info>> methods_;
    std::vector<std::deque<std::vector<kalvik_param_info>>> params_;
    std::vector<kalvik_interface_info> interfaces_;
    std::vector<kalvik_class_info> classes_;
    std::vector<kalvik_alias_info> aliases_;
    std::vector<const char*> imports_;
    kalvik_library_info library_{};
};

const CLibrary& cLibrary() {
    // A function-local static is built once on the first call, and C++ makes that initialization
    // thread-safe.
    static const CLibrary library(typeLibrary());
    return library;
}

}  // namespace
}  // namespace kalvik::c_interface

using namespace kalvik::c_interface;

extern "C" {

// The returned pointer leads into the static CLibrary, so it is not owned by the caller; it is
// null on any error, and the thread's last error is then set.
KALVIK_API const kalvik_interface_info* kalvik_type_information(kalvik_object* object) {
    const kalvik_interface_info* info = nullptr;
    const int status = boundary([&] {
        auto* dispatch = dynamic_cast<com::IDispatch*>(objectOf(object).get());
        const com::InterfaceDesc* described = nullptr;
        // An object without IDispatch and one whose GetTypeInfo at index 0 fails are both refused
        // with error 5.
        if (!dispatch || com::failed(dispatch->GetTypeInfo(0, described)))
            invalidArgument("an object without type information");
        info = cLibrary().find(described);
        if (!info) invalidArgument("an object of another library");
    });
    return status == KALVIK_OK ? info : nullptr;
}

}  // extern "C"
