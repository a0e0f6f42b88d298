// The library's content as a client reads it, built from the ten dispatch tables.

#include "library/com/type_library.hpp"

#include <array>
#include <vector>

#include "library/com/dispatch_tables.hpp"

namespace kalvik {
namespace {

// The type libraries whose interfaces the parameter lists use: OLE Automation and ADO 2.6.
constexpr std::string_view kImports[] = {"stdole2.tlb", "msado26.tlb"};

template <class... I>
struct Library {
    static constexpr size_t kCount = sizeof...(I);
    std::array<std::string, kCount> interfaceNames, aliasNames;
    std::array<std::vector<com::FuncDesc>, kCount> functions;
    std::array<com::InterfaceDesc, kCount> interfaces;
    std::array<com::CoClassDesc, kCount> coclasses;
    std::vector<com::AliasDesc> aliases;
    com::TypeLibDesc library;

    Library() {
        library = {kTypeLibraryName,
                   kTypeLibraryId,
                   kTypeLibraryVersion,
                   kImports,
                   interfaces,
                   coclasses,
                   {}};
        // The comma fold runs left to right, so each interface's slot in every array is its
        // position in the template list.
        size_t index = 0;
        (describe<I>(index++), ...);
        // Assigned only after every describe call, because describe is what appends to `aliases`.
        library.aliases = aliases;
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <class Interface>
    void describe(size_t index) {
        const DispatchTable<Interface>& table = dispatchTable<Interface>();
        for (size_t i = 0; i < table.methods.size(); ++i) {
            const DispatchMethod<Interface>& method = table.methods[i];
            // Each dispid is the table's firstDispid plus the method's position; a table with
            // firstDispid 5 and three methods gives 5, 6 and 7.
            functions[index].push_back({method.name, table.firstDispid + static_cast<int32_t>(i),
                                        method.params, method.result});
        }
        const com::Version version = interfaceVersion<Interface>();
        interfaceNames[index] = interfaceName(Interface::kClassName);
        interfaces[index] = {interfaceNames[index], Interface::kIid,  version,
                             kInterfaceFlags,       functions[index], &library};
        // Each coclass has the interface's version and points at the interface in the same slot.
        coclasses[index] = {Interface::kClassName, Interface::kClsid, version, &interfaces[index]};
        // Only an interface that declares kIidAlias gets an alias. The alias is flagged hidden and
        // points at the same interface description.
        if constexpr (requires { Interface::kIidAlias; }) {
            aliasNames[index] = aliasName(Interface::kClassName);
            aliases.push_back({aliasNames[index], Interface::kIidAlias, version,
                               com::kTypeFlagHidden, &interfaces[index]});
        }
    }
};

// In the order of the classes' table.
using KalvikLibrary = Library<IVent, IFiz_par, IPotr, IPoteri_vneshn, IOpen_RST, IPropiss,
                              IRas_Vent, IRas_Vrem, IRas_Potr, IRas_Potr_Par>;

const KalvikLibrary& kalvikLibrary() {
    // A function-local static, built on the first call and shared by every later one.
    static const KalvikLibrary library;
    return library;
}

}  // namespace

const com::TypeLibDesc& typeLibrary() {
    return kalvikLibrary().library;
}

// Looks through the interfaces first, then the aliases. An alias identifier yields the interface
// the alias points at, and an unknown identifier yields null.
const com::InterfaceDesc* describedInterface(const com::Guid& iid) {
    const com::TypeLibDesc& library = typeLibrary();
    for (const com::InterfaceDesc& interface : library.interfaces) {
        if (interface.iid == iid) return &interface;
    }
    for (const com::AliasDesc& alias : library.aliases) {
        if (alias.iid == iid) return alias.of;
    }
    return nullptr;
}

}  // namespace kalvik
