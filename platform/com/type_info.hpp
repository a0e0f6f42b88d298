#pragma once
// What a type library says of automation objects: each interface's methods with their dispatch
// identifiers, parameters (name, type, direction) and values, the classes that implement them, and
// the library that holds them. Plain data that a library keeps for its whole life; a client reads
// it through IDispatch::GetTypeInfo and may keep pointers into it while the library stays loaded.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/guid.hpp"

namespace com {

// Automation type numbers (VARTYPE) of the types interfaces declare.
enum VarTypeNumber : uint16_t {
    kVtEmpty = 0,  // no type: a method without a value
    kVtI2 = 2,     // short
    kVtI4 = 3,     // long
    kVtR4 = 4,     // float
    kVtR8 = 5,     // double
    kVtCy = 6,     // CY
    kVtDate = 7,   // DATE
    kVtBstr = 8,   // BSTR
    kVtDispatch = 9,
    kVtVariant = 12,
};

// A declared type; an object type names the interface it points at ("_Recordset").
struct TypeDesc {
    uint16_t vt = kVtEmpty;
    std::string_view interfaceName;
};

struct ParamDesc {
    std::string_view name;
    TypeDesc type;
    bool inOut = false;  // by reference: the callee may change the caller's variable
};

struct FuncDesc {
    std::string_view name;
    int32_t dispid = 0;
    std::span<const ParamDesc> params;
    TypeDesc result;  // the [out, retval] type; kVtEmpty for a procedure
};

// Interface flags, with their type-library values.
enum TypeFlag : uint32_t {
    kTypeFlagHidden = 0x10,
    kTypeFlagDual = 0x40,
    kTypeFlagNonExtensible = 0x80,
    kTypeFlagOleAutomation = 0x100,
};

struct Version {
    uint16_t major = 1;
    uint16_t minor = 0;
};

struct TypeLibDesc;

struct InterfaceDesc {
    std::string_view name;  // "_Ras_Potr"
    Guid iid;
    Version version;
    uint32_t flags = 0;
    std::span<const FuncDesc> functions;
    const TypeLibDesc* library = nullptr;  // the library that holds it
};

struct CoClassDesc {
    std::string_view name;  // "Ras_Potr"
    Guid clsid;
    Version version;
    const InterfaceDesc* defaultInterface = nullptr;
};

// Another name of an interface under an identifier of its own ("Ras_Potr___v0").
struct AliasDesc {
    std::string_view name;
    Guid iid;
    Version version;
    uint32_t flags = 0;
    const InterfaceDesc* of = nullptr;
};

struct TypeLibDesc {
    std::string_view name;  // "Kalvik_dll"
    Guid libid;
    Version version;
    std::span<const std::string_view> imports;  // the type libraries it references, by file
    std::span<const InterfaceDesc> interfaces;
    std::span<const CoClassDesc> coclasses;
    std::span<const AliasDesc> aliases;
};

// A type as an interface definition writes it: "BSTR", "short", "CY", "VARIANT", "_Recordset*".
std::string typeText(const TypeDesc& type);
// "[in] BSTR ConnString_Fin", "[in, out] short* Name", "[in, out] _Recordset** Rst".
std::string paramText(const ParamDesc& param);
// "[in] BSTR ConnString_Fin, [in] short Qpk_znk" and, for a function, "[out, retval] float* Value".
std::string paramListText(const FuncDesc& function);
// "[id(0x60030000)] HRESULT Ras_Calc_Potr([in] BSTR ConnString_Fin, ...);"
std::string methodText(const FuncDesc& function);

// Definition texts, each a block of lines indented by indent.
std::string interfaceText(const InterfaceDesc& interface, std::string_view indent);
std::string coclassText(const CoClassDesc& coclass, std::string_view indent);
std::string aliasText(const AliasDesc& alias, std::string_view indent);
// The whole library: its attributes, imports, interfaces, classes and aliases.
std::string libraryText(const TypeLibDesc& library);

}  // namespace com
