// kalvik typelib [CLASS]: the type library as an interface definition, the way a type-library
// viewer shows it, read from an object of the library through its C interface.

#include "host/type_information.hpp"

#include <deque>
#include <iostream>
#include <vector>

#include "host/commands.hpp"
#include "host/library_file.hpp"
#include "platform/com/type_info.hpp"

namespace host {
namespace {

// The library whose classes this host runs.
constexpr std::string_view kLibraryName = "Kalvik_dll";

// Copies the C identifier's bytes, in order, into the front of a com::Guid.
com::Guid guidOf(const kalvik_guid& c) {
    com::Guid guid;
    std::copy(std::begin(c.bytes), std::end(c.bytes), guid.bytes.begin());
    return guid;
}

// For a KALVIK_OBJECT named "IFoo*" the result carries "IFoo"; every other type carries an empty
// name. The name views the C record's text, which must outlive the result.
com::TypeDesc typeOf(const kalvik_type_info& type) {
    // An object type's name is its interface's with a "*".
    std::string_view name = type.name;
    const bool object = type.type == KALVIK_OBJECT && name.ends_with('*');
    return {static_cast<uint16_t>(type.type),
            object ? name.substr(0, name.size() - 1) : std::string_view()};
}

// The library's C description as the descriptions the texts are written from.
class Described {
  public:
    // Each class and alias takes its interface from described(), which points it at library_;
    // library_ itself is assigned last, once the imports, classes and aliases are complete.
    explicit Described(const kalvik_library_info& c) {
        for (int i = 0; i < c.import_count; ++i)
            imports_.emplace_back(c.imports[i]);
        for (int i = 0; i < c.class_count; ++i) {
            const kalvik_class_info& coclass = c.classes[i];
            coclasses_.push_back({coclass.name,
                                  guidOf(coclass.clsid),
                                  {coclass.version_major, coclass.version_minor},
                                  described(coclass.default_interface)});
        }
        for (int i = 0; i < c.alias_count; ++i) {
            const kalvik_alias_info& alias = c.aliases[i];
            aliases_.push_back({alias.name,
                                guidOf(alias.iid),
                                {alias.version_major, alias.version_minor},
                                alias.flags,
                                described(alias.of)});
        }
        library_ = {c.name,     guidOf(c.libid), {c.version_major, c.version_minor}, imports_, {},
                    coclasses_, aliases_};
    }
    // Copying is barred: every interface description points at this object's library_, so a copy's
    // descriptions would point back at the original.
    Described(const Described&) = delete;
    Described& operator=(const Described&) = delete;

    const com::TypeLibDesc& library() const { return library_; }

    // The description of an interface of the library.
    const com::InterfaceDesc* described(const kalvik_interface_info* c) {
        if (!c) return nullptr;
        for (size_t i = 0; i < sources_.size(); ++i) {
            if (sources_[i] == c) return &interfaces_[i];
        }
        std::vector<com::FuncDesc>& functions = functions_.emplace_back();
        for (int m = 0; m < c->method_count; ++m) {
            const kalvik_method_info& method = c->methods[m];
            std::vector<com::ParamDesc>& params = params_.emplace_back();
            for (int p = 0; p < method.param_count; ++p) {
                params.push_back({method.params[p].name, typeOf(method.params[p].type),
                                  method.params[p].in_out != 0});
            }
            functions.push_back({method.name, method.dispid, params, typeOf(method.result)});
        }
        sources_.push_back(c);
        return &interfaces_.emplace_back(com::InterfaceDesc{c->name,
                                                            guidOf(c->iid),
                                                            {c->version_major, c->version_minor},
                                                            c->flags,
                                                            functions,
                                                            &library_});
    }

  private:
    std::vector<std::string_view> imports_;
    // Deques keep the addresses of elements already added when they grow, which vectors do not;
    // described() hands out pointers into interfaces_, and those must stay valid.
    std::deque<std::vector<com::ParamDesc>> params_;
    std::deque<std::vector<com::FuncDesc>> functions_;
    std::vector<const kalvik_interface_info*> sources_;
    std::deque<com::InterfaceDesc> interfaces_;
    std::vector<com::CoClassDesc> coclasses_;
    std::vector<com::AliasDesc> aliases_;
    com::TypeLibDesc library_;
};

// A registered class of the library, to read the library from.
std::string anyClassOfTheLibrary(const com::Registry& registry) {
    // The first registered identifier that begins with "Kalvik_dll." wins; with none, error 429.
    const std::string prefix = std::string(kLibraryName) + ".";
    for (const std::string& identifier : com::registeredClassIdentifiers(registry)) {
        if (identifier.starts_with(prefix)) return identifier;
    }
    throw oleaut::Error(oleaut::kCannotCreateObject,
                        "ActiveX component can't create object: no class of " +
                            std::string(kLibraryName) + " is registered");
}

}  // namespace

std::string classDefinition(const com::Registry& registry, std::string_view className,
                            bool withClass) {
    // The object is made only to reach the interface record, whose library field leads to the
    // whole library's description.
    const kalvik_interface_info& info = createObject(registry, className).typeInformation();
    Described described(*info.library);
    // If a class or alias already described this same record, the lookup returns that description,
    // so the comparisons below can match by pointer.
    const com::InterfaceDesc& interface = *described.described(&info);
    std::string text = com::interfaceText(interface, "");
    if (!withClass) return text;
    for (const com::CoClassDesc& coclass : described.library().coclasses) {
        if (coclass.defaultInterface == &interface) text += "\n" + com::coclassText(coclass, "");
    }
    for (const com::AliasDesc& alias : described.library().aliases) {
        if (alias.of == &interface) text += "\n" + com::aliasText(alias, "");
    }
    return text;
}

// With no class named, prints the whole library, read through any registered class of it;
// otherwise that class's interface followed by its class and aliases.
int runTypeLibrary(const std::string& className) {
    try {
        // The registry is read once from its file and serves every lookup of the run.
        const com::Registry registry = com::Registry::load(com::registryPath());
        if (className.empty()) {
            const ObjectHandle object = createObject(registry, anyClassOfTheLibrary(registry));
            const Described described(*object.typeInformation().library);
            std::cout << com::libraryText(described.library());
        } else {
            std::cout << classDefinition(registry, className, true);
        }
        return 0;
    } catch (...) {
        return reportError();
    }
}

}  // namespace host
