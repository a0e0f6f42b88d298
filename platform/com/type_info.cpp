/*
 * Writes type-library descriptions as interface-definition text. Small helpers build types,
 * parameters and methods; interfaceText, coclassText and aliasText build indented blocks from
 * them, and libraryText puts these together.
 */
#include "platform/com/type_info.hpp"

#include <cstdio>
#include <utility>
#include <vector>

namespace com {
namespace {

// A GUID as an interface definition's uuid(...) writes it: without braces.
std::string uuidText(const Guid& guid) {
    const std::string text = guid.toString();
    // Drops the first and last characters, the braces.
    return text.substr(1, text.size() - 2);
}

std::string versionText(Version version) {
    // Example: major 1, minor 0 gives "1.0".
    return std::to_string(version.major) + "." + std::to_string(version.minor);
}

// "[\n  uuid(...),\n  version(...),\n  more...\n]\n", each line after indent.
std::string attributeBlock(std::string_view indent, const std::vector<std::string>& lines) {
    std::string text = std::string(indent) + "[\n";
    size_t left = lines.size();
    for (const std::string& line : lines)
        text += std::string(indent) + "  " + line + (--left ? ",\n" : "\n");
    return text + std::string(indent) + "]\n";
}

}  // namespace

std::string typeText(const TypeDesc& type) {
    // Any type number not listed, kVtEmpty included, is written as "void".
    switch (type.vt) {
        case kVtI2:
            return "short";
        case kVtI4:
            return "long";
        case kVtR4:
            return "float";
        case kVtR8:
            return "double";
        case kVtCy:
            return "CY";
        case kVtDate:
            return "DATE";
        case kVtBstr:
            return "BSTR";
        case kVtVariant:
            return "VARIANT";
        case kVtDispatch:
            return type.interfaceName.empty() ? "IDispatch*"
                                              : std::string(type.interfaceName) + "*";
        default:
            return "void";
    }
}

std::string paramText(const ParamDesc& param) {
    // An in/out parameter adds one pointer level: short becomes "short*", and an object type
    // "_Recordset*" becomes "_Recordset**".
    return std::string(param.inOut ? "[in, out] " : "[in] ") + typeText(param.type) +
           (param.inOut ? "* " : " ") + std::string(param.name);
}

std::string paramListText(const FuncDesc& function) {
    std::string text;
    for (const ParamDesc& param : function.params)
        text += (text.empty() ? "" : ", ") + paramText(param);
    // A function's value is appended last as an [out, retval] pointer; a procedure, with a
    // kVtEmpty result, gets none.
    if (function.result.vt != kVtEmpty)
        text += (text.empty() ? "" : ", ") + std::string("[out, retval] ") +
                typeText(function.result) + "*";
    return text;
}

std::string methodText(const FuncDesc& function) {
    char id[32];
    // The cast writes a negative dispatch identifier as its 8-digit two's-complement hex.
    std::snprintf(id, sizeof id, "[id(0x%08x)] ", static_cast<uint32_t>(function.dispid));
    return id + std::string("HRESULT ") + std::string(function.name) + "(" +
           paramListText(function) + ");";
}

std::string interfaceText(const InterfaceDesc& interface, std::string_view indent) {
    // Attributes are written in this table's order, not by bit value; flag bits not listed here
    // are not written.
    constexpr std::pair<TypeFlag, const char*> kFlags[] = {
        {kTypeFlagHidden, "hidden"},
        {kTypeFlagDual, "dual"},
        {kTypeFlagNonExtensible, "nonextensible"},
        {kTypeFlagOleAutomation, "oleautomation"}};
    std::vector<std::string> lines = {"odl", "uuid(" + uuidText(interface.iid) + ")",
                                      "version(" + versionText(interface.version) + ")"};
    for (const auto& [flag, word] : kFlags) {
        if (interface.flags & flag) lines.emplace_back(word);
    }
    // Every interface is written as deriving from IDispatch, whatever its flags.
    std::string text = attributeBlock(indent, lines) + std::string(indent) + "interface " +
                       std::string(interface.name) + " : IDispatch {\n";
    for (const FuncDesc& function : interface.functions)
        text += std::string(indent) + "    " + methodText(function) + "\n";
    return text + std::string(indent) + "};\n";
}

std::string coclassText(const CoClassDesc& coclass, std::string_view indent) {
    std::string text = attributeBlock(indent, {"uuid(" + uuidText(coclass.clsid) + ")",
                                               "version(" + versionText(coclass.version) + ")"});
    text += std::string(indent) + "coclass " + std::string(coclass.name) + " {\n";
    // A class without a default interface gets an empty body.
    if (coclass.defaultInterface) {
        text += std::string(indent) + "    [default] interface " +
                std::string(coclass.defaultInterface->name) + ";\n";
    }
    return text + std::string(indent) + "};\n";
}

std::string aliasText(const AliasDesc& alias, std::string_view indent) {
    std::string text = std::string(indent) + "typedef [uuid(" + uuidText(alias.iid) +
                       "), version(" + versionText(alias.version) + ")" +
                       (alias.flags & kTypeFlagHidden ? ", hidden" : "") + "]\n";
    return text + std::string(indent) + std::string(alias.of ? alias.of->name : "IDispatch") + " " +
           std::string(alias.name) + ";\n";
}

std::string libraryText(const TypeLibDesc& library) {
    constexpr std::string_view kIndent = "    ";
    std::string text = attributeBlock("", {"uuid(" + uuidText(library.libid) + ")",
                                           "version(" + versionText(library.version) + ")"});
    text += "library " + std::string(library.name) + "\n{\n";
    for (std::string_view import : library.imports)
        text += std::string(kIndent) + "importlib(\"" + std::string(import) + "\");\n";
    // Interfaces are written through the classes: each class's default interface comes directly
    // before that class. The library's interfaces span is not read here.
    for (const CoClassDesc& coclass : library.coclasses) {
        if (coclass.defaultInterface)
            text += "\n" + interfaceText(*coclass.defaultInterface, kIndent);
        text += "\n" + coclassText(coclass, kIndent);
    }
    for (const AliasDesc& alias : library.aliases)
        text += "\n" + aliasText(alias, kIndent);
    return text + "};\n";
}

}  // namespace com
