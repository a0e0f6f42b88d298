#pragma once
// The commands of the kalvik host. Each returns the process's exit status: 0 success, 1 a failed
// call or a missing registration, library, class or method (one error line on standard error).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/registry.hpp"
#include "platform/oleaut/variant.hpp"

namespace host {

// The library file (libkalvik.so.1) beside the kalvik executable, as the build makes it; else the
// one in the library folder of the prefix kalvik is installed in. Fails saying so where the system
// cannot tell where the executable is.
std::filesystem::path defaultLibraryFile();

// Prints "error NUMBER: DESCRIPTION" for the exception being handled and returns 1.
int reportError();

// Creates the class through registry and calls method with variables as its by-reference
// arguments, the last names.size() of them named; throws the call's error.
oleaut::Variant callMethod(const com::Registry& registry, const std::string& className,
                           const std::string& method, std::vector<oleaut::Variant>& variables,
                           const std::vector<std::string>& names = {});
// "result: TYPE VALUE", then "arg N: TYPE VALUE" per positional argument and "arg NAME: TYPE
// VALUE" per named one, each line after indent.
void printOutcome(std::ostream& out, const oleaut::Variant& result,
                  const std::vector<oleaut::Variant>& variables, std::string_view indent,
                  const std::vector<std::string>& names = {});

// What a demonstration step runs on: the registered library and the database it reaches through
// connectionString; the call lines it prints name the database by shownConnectionString.
struct DemoTarget {
    const com::Registry& registry;
    std::string connectionString;
    std::string shownConnectionString;
};

// Prints the kalvik call line that repeats the call, then calls the method through the registered
// library and returns its seconds; a failure prints its error and gives none.
std::optional<double> timedCall(const DemoTarget& target, const char* className, const char* method,
                                std::vector<oleaut::Variant>& arguments);

// The number of rows of a table of the database.
int32_t tableRows(const std::string& connectionString, const std::string& table);

// Makes a database with the tables and procedures a calculation needs, and no rows, in a new file.
int runInit(const std::string& databaseFile);

// Without a method, lists the class's methods.
int runCall(const std::string& className, const std::string& method,
            const std::vector<std::string>& words);
// The whole type library as an interface definition, or with a class one class's interface and
// class, read from an object of the library.
int runTypeLibrary(const std::string& className);
// An empty libraryFile is the default one.
int runRegister(const std::filesystem::path& libraryFile);
int runUnregister(const std::filesystem::path& libraryFile);
// Builds the demonstration database in the file, with that many generated consumers more when
// given, and runs the library on it.
int runDemo(const std::string& databaseFile, std::optional<int32_t> generatedConsumers);

}  // namespace host
