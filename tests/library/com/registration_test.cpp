// The library's entry points as a client reaches them: the built libkalvik.so loaded with dlopen,
// registering into a temporary registry file.

#include <gtest/gtest.h>

#include "host/library_file.hpp"
#include "platform/ado/constants.hpp"
#include "tests/library/com/class_rows.hpp"
#include "tests/support/temporary_directory.hpp"

namespace {

using kalvik::testing::ClassRow;
using kalvik::testing::kClassRows;
using testing_support::ScopedEnvironment;
using testing_support::TemporaryDirectory;

constexpr char kLibraryId[] = "{C5347967-9617-47D9-B556-EB53C351AD57}";

// Each test gets a fresh temporary folder, and KALVIK_REGISTRY points at a registry file inside it
// for the test's lifetime. Members initialize in declaration order, so this order matters. The
// folder exists before registryFile is built from it. The variable is set before the library is
// loaded and registers.
class Registration : public ::testing::Test {
  protected:
    TemporaryDirectory folder;
    std::filesystem::path registryFile = folder.path() / "registry";
    ScopedEnvironment environment{"KALVIK_REGISTRY", registryFile.string()};
    // The canonical path is the form that the InprocServer32 and TypeLib "linux" entries are
    // compared against below.
    std::filesystem::path libraryFile = std::filesystem::canonical(KALVIK_LIBRARY_FILE);
    host::LibraryFile library{libraryFile};
};

TEST_F(Registration, WritesTheEntriesOfEveryClass) {
    library.registerServer();
    const com::Registry registry = com::Registry::load(registryFile);
    for (const ClassRow& row : kClassRows) {
        SCOPED_TRACE(row.identifier);
        // Dropping the first 11 characters removes the "Kalvik_dll." prefix, e.g.
        // "Kalvik_dll.Potr" gives "Potr".
        const std::string name = std::string(row.identifier).substr(11);
        const std::string clsid = std::string("CLSID\\") + row.clsid;
        // Only the Ras_Potr class is expected at version 1.1, the same minor version its interface
        // reports in the type information.
        const std::string version = name == "Ras_Potr" ? "1.1" : "1.0";
        EXPECT_EQ(registry.value(std::string(row.identifier) + "\\CLSID"), row.clsid);
        EXPECT_EQ(registry.value(clsid), row.identifier);
        EXPECT_EQ(registry.value(clsid + "\\ProgID"), row.identifier);
        EXPECT_EQ(registry.value(clsid + "\\InprocServer32"), libraryFile.string());
        EXPECT_EQ(registry.value(clsid + "\\InprocServer32\\ThreadingModel"), "Apartment");
        EXPECT_EQ(registry.value(clsid + "\\TypeLib"), kLibraryId);
        EXPECT_EQ(registry.value(clsid + "\\VERSION"), version);
        const std::string iid = std::string("Interface\\") + row.iid;
        // The interface key names the class with a leading underscore, e.g. "_Potr" for the Potr
        // class.
        EXPECT_EQ(registry.value(iid), "_" + name);
        EXPECT_EQ(registry.value(iid + "\\TypeLib"), kLibraryId);
    }
    // The Ras_Potr alias has its own interface entry under the alias IID.
    EXPECT_EQ(registry.value(std::string("Interface\\") + kalvik::testing::kRasPotrAlias),
              "Ras_Potr___v0");
    // The library's own key is versioned 1.1, and its "0\linux" subkey holds the path the library
    // was loaded from.
    const std::string typeLibrary = std::string("TypeLib\\") + kLibraryId + "\\1.1";
    EXPECT_EQ(registry.value(typeLibrary), "Kalvik_dll");
    EXPECT_EQ(registry.value(typeLibrary + "\\0\\linux"), libraryFile.string());
}

// Registering twice gives the same file bytes as once. Unregistering leaves exactly the foreign
// entry, and registering again reproduces the first bytes. Comparing raw contents also pins the
// order and format of what is written.
TEST_F(Registration, RegisterTwiceUnregisterAndRegisterAgain) {
    // An entry of some other library stays through all of it.
    com::Registry other;
    other.set("Other.Thing\\CLSID", "{00000000-0000-0000-0000-000000000001}");
    other.save(registryFile);

    library.registerServer();
    const std::string once = testing_support::fileContents(registryFile);
    library.registerServer();
    EXPECT_EQ(testing_support::fileContents(registryFile), once);

    library.unregisterServer();
    const com::Registry afterUnregister = com::Registry::load(registryFile);
    EXPECT_EQ(afterUnregister.entries(), other.entries());
    // Unregistering what is absent succeeds and changes nothing.
    EXPECT_NO_THROW(library.unregisterServer());
    EXPECT_EQ(com::Registry::load(registryFile).entries(), other.entries());

    library.registerServer();
    EXPECT_EQ(testing_support::fileContents(registryFile), once);
}

// Unloading is allowed only while no object and no factory lock is alive. Each name form must
// create the Potr object through the registry.
TEST_F(Registration, ObjectsAreCreatedThroughTheRegistryAndCountedForUnloading) {
    library.registerServer();
    const com::Registry registry = com::Registry::load(registryFile);
    EXPECT_TRUE(library.canUnloadNow());
    for (const char* name :
         {"Kalvik_dll.Potr", "Potr", "kalvik_dll.potr", "{91A777E5-670F-406B-9E4D-4E1D43BDEEF8}"}) {
        SCOPED_TRACE(name);
        {
            const host::ObjectHandle object = host::createObject(registry, name);
            EXPECT_FALSE(library.canUnloadNow());
            // These are five arguments in Calc_Potr_13_11_04's parameter order. The connection
            // string "x" is malformed, so an adErrInvalidConnection shows the call reached the
            // object's code.
            std::vector<oleaut::Variant> args{"x", int16_t{0}, int16_t{0}, int16_t{0}, {}};
            try {
                object.call("Calc_Potr_13_11_04", args);
                FAIL() << "Calc_Potr_13_11_04 opened a malformed connection string";
            } catch (const oleaut::Error& e) {
                EXPECT_EQ(e.number(), ado::adErrInvalidConnection);
            }
        }
        EXPECT_TRUE(library.canUnloadNow());
    }
    // A lock on the class factory alone keeps the library from unloading until it is released.
    const host::ObjectHandle factory = library.classFactory(com::Guid::parse(kClassRows[0].clsid));
    factory.lock(true);
    EXPECT_FALSE(library.canUnloadNow());
    factory.lock(false);
    EXPECT_TRUE(library.canUnloadNow());
}

// Against an empty registry, a ProgID or bare name fails as "not registered" with a hint to
// register. A CLSID fails as having no library.
TEST_F(Registration, ClassesThatCannotBeCreated) {
    struct Case {
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {"Kalvik_dll.Nothing",
         "ActiveX component can't create object: Kalvik_dll.Nothing is not registered; register "
         "the library with `kalvik register`"},
        {"Potr",
         "ActiveX component can't create object: Potr is not registered; register the library "
         "with `kalvik register`"},
        {"{91A777E5-670F-406B-9E4D-4E1D43BDEEF8}",
         "ActiveX component can't create object: {91A777E5-670F-406B-9E4D-4E1D43BDEEF8} has no "
         "library registered"},
    };
    const com::Registry empty;
    for (const Case& c : cases) {
        try {
            host::createObject(empty, c.name);
            FAIL() << c.name;
        } catch (const oleaut::Error& e) {
            EXPECT_EQ(e.number(), oleaut::kCannotCreateObject);
            EXPECT_EQ(e.description(), c.description);
        }
    }
    // The bare name "Potr" resolves through the "Kalvik_dll.Potr" entry to a server path in the
    // temporary folder that no file exists at.
    com::Registry missing;
    missing.set("Kalvik_dll.Potr\\CLSID", "{91A777E5-670F-406B-9E4D-4E1D43BDEEF8}");
    const std::string file = (folder.path() / "gone.so").string();
    missing.set("CLSID\\{91A777E5-670F-406B-9E4D-4E1D43BDEEF8}\\InprocServer32", file);
    try {
        host::createObject(missing, "Potr");
        FAIL() << "the library file is missing";
    } catch (const oleaut::Error& e) {
        EXPECT_EQ(e.number(), oleaut::kCannotCreateObject);
        EXPECT_EQ(e.description(),
                  "ActiveX component can't create object: library file " + file + " is missing");
    }
}

}  // namespace
