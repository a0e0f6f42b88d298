// kalvik: runs the Kalvik library's classes from a terminal, creating them as a front-end does.

#include <CLI/CLI.hpp>
#include <iostream>

#include "host/commands.hpp"
#include "host/variant_text.hpp"

namespace {

// Exit status for a malformed command line or a malformed argument, apart from the 1 that
// reportError gives when a command fails.
constexpr int kUsageError = 2;

constexpr const char* kArgumentHelp =
    "Each ARG is null, empty, true, false, int:N, long:N, single:X, double:X, cy:X,\n"
    "date:YYYY-MM-DD, date:YYYY-MM-DDTHH:MM[:SS] or str:TEXT; a bare number is a Double,\n"
    "a bare YYYY-MM-DD a Date, any other word a String. Every word after METHOD is an argument.\n"
    "NAME:=ARG passes ARG to the parameter NAME; named arguments follow the positional ones.\n"
    "Without METHOD, lists the class's methods with their parameters.";

// The version macros must be string literals: they are joined with the literals beside them into
// one string at compile time.
constexpr const char* kVersion =
    "kalvik " KALVIK_VERSION "\nlibkalvik file version " KALVIK_FILE_VERSION
    ", type library Kalvik_dll " KALVIK_TYPE_LIBRARY_VERSION;

}  // namespace

int main(int argc, char** argv) {
    // Every word after "call CLASS METHOD" is an argument, never an option ("-26" included), so
    // those words never reach the option parser.
    int parsed = argc;
    std::vector<std::string> words;
    // argc > 4 means at least one ARG follows METHOD; for "kalvik call Calc Sum -26 5", words
    // becomes {"-26", "5"} and the parser sees only the first four words. An option written before
    // "call" leaves argv[1] something else, and then nothing is set aside.
    if (argc > 4 && std::string_view(argv[1]) == "call") {
        words.assign(argv + 4, argv + argc);
        parsed = 4;
    }

    CLI::App app{"kalvik: runs the classes of the Kalvik library"};
    app.set_version_flag("--version", kVersion);
    // Exactly one subcommand is required, so at most one of the branches after parsing runs; a
    // parse error prints the help rather than the bare message.
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);

    std::string className, method;
    CLI::App* call =
        app.add_subcommand("call", "call one method by name, as a scripting client does");
    call->add_option("CLASS", className, "class identifier (Kalvik_dll.Ras_Vrem) or class name")
        ->required();
    call->add_option("METHOD", method, "method name (none: list the methods)");
    call->footer(std::string("ARG...\n") + kArgumentHelp);

    std::string typelibClass;
    CLI::App* typelib =
        app.add_subcommand("typelib", "print the type library as an interface definition (IDL)");
    typelib->add_option("CLASS", typelibClass, "only this class's interface and class");

    // register and unregister share this variable; only one of them is parsed in a run.
    std::string library;  // empty: the default, found only when needed
    constexpr const char* kLibraryHelp =
        "library file (default: libkalvik.so.1 beside kalvik, else in its prefix's library folder)";
    CLI::App* reg = app.add_subcommand("register", "register the library's classes");
    reg->add_option("LIBRARY", library, kLibraryHelp);
    CLI::App* unreg = app.add_subcommand("unregister", "remove the library's classes");
    unreg->add_option("LIBRARY", library, kLibraryHelp);
    std::string newDatabase;
    CLI::App* init = app.add_subcommand(
        "init", "make a database with the tables and procedures a calculation needs, no rows");
    init->add_option("PATH", newDatabase, "the new database file; nothing may be there")
        ->required();
    std::string database = "kalvik-demo.db";
    CLI::App* demo =
        app.add_subcommand("demo", "build the demonstration database and run the library on it");
    demo->add_option("--db", database, "database file (default: kalvik-demo.db here)");
    int32_t consumers = 0;
    // PositiveNumber rejects 0 and negatives; whether the option was given at all is read from its
    // count below, not from this value.
    demo->add_option("--consumers", consumers,
                     "add N generated consumers with their outages, flushings and ventilation")
        ->check(CLI::PositiveNumber);

    try {
        app.parse(parsed, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help, the version or the error; it gives 0 for --help and --version,
        // and every other status becomes kUsageError.
        const int status = app.exit(e);
        return status == 0 ? 0 : kUsageError;
    }

    try {
        // Only runCall's UsageError, a word that is no valid ARG, is followed by the call help,
        // whose footer lists the ARG forms.
        if (*call) return host::runCall(className, method, words);
    } catch (const host::UsageError& e) {
        std::cerr << e.what() << "\n\n" << call->help();
        return kUsageError;
    }
    if (*typelib) return host::runTypeLibrary(typelibClass);
    if (*init) return host::runInit(newDatabase);
    if (*reg) return host::runRegister(library);
    if (*unreg) return host::runUnregister(library);
    if (*demo) {
        // The count tells an absent --consumers, passed as nullopt, from a given one.
        return host::runDemo(database, demo->count("--consumers") > 0
                                           ? std::optional<int32_t>(consumers)
                                           : std::nullopt);
    }
    return kUsageError;
}
