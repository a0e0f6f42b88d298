#pragma once
// The type library of the ten classes: its name, identifier and version, the names made from it,
// and its whole content as a client reads it (interfaces, classes, the alias).

#include <string>
#include <string_view>

#include "platform/com/guid.hpp"
#include "platform/com/type_info.hpp"

namespace kalvik {

inline constexpr std::string_view kTypeLibraryName = "Kalvik_dll";
inline constexpr com::Guid kTypeLibraryId =
    com::Guid::parse("{C5347967-9617-47D9-B556-EB53C351AD57}");
inline constexpr com::Version kTypeLibraryVersion{1, 1};

// The class identifier by which a client creates a class: "Kalvik_dll.Ras_Potr".
inline std::string classIdentifier(std::string_view className) {
    return std::string(kTypeLibraryName) + "." + std::string(className);
}
// A class's default interface: "_Ras_Potr".
inline std::string interfaceName(std::string_view className) {
    return "_" + std::string(className);
}
// The alias of a class's interface under its earlier identifier: "Ras_Potr___v0".
inline std::string aliasName(std::string_view className) {
    return std::string(className) + "___v0";
}

// The version of interface I and its class: 1.0 unless the interface says otherwise.
template <class I>
constexpr com::Version interfaceVersion() {
    if constexpr (requires { I::kVersion; }) {
        return I::kVersion;
    } else {
        return {1, 0};
    }
}

// Every interface is dual, hidden, non-extensible and for OLE Automation.
inline constexpr uint32_t kInterfaceFlags = com::kTypeFlagHidden | com::kTypeFlagDual |
                                            com::kTypeFlagNonExtensible |
                                            com::kTypeFlagOleAutomation;

// The library's content, built once from the dispatch tables.
const com::TypeLibDesc& typeLibrary();
// The description of the interface iid (the alias's identifier included), or null.
const com::InterfaceDesc* describedInterface(const com::Guid& iid);

}  // namespace kalvik
