// kalvik register / unregister [LIBRARY]: the library's own entry points.

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "host/commands.hpp"
#include "host/library_file.hpp"
#include "platform/files/program_folder.hpp"
#include "platform/oleaut/error_text.hpp"

namespace host {

// Prefers the library beside the executable; otherwise returns the path under the prefix's library
// folder, whether or not a file is there. exists with an error_code treats an unreadable folder as
// no file instead of throwing; lexically_normal folds "." and ".." in the path without touching
// the disk.
std::filesystem::path defaultLibraryFile() {
    const std::filesystem::path folder = files::programFolder();
    const std::filesystem::path beside = folder / KALVIK_LIBRARY_NAME;
    std::error_code ec;
    if (std::filesystem::exists(beside, ec)) return beside;
    return (folder / KALVIK_INSTALLED_LIBRARY_FOLDER / KALVIK_LIBRARY_NAME).lexically_normal();
}

namespace {

// The library file named, else the default.
std::filesystem::path libraryOrDefault(const std::filesystem::path& libraryFile) {
    return libraryFile.empty() ? defaultLibraryFile() : libraryFile;
}

}  // namespace

// Must run inside a catch handler: the bare throw rethrows the exception being handled, and an
// exception of neither type escapes.
int reportError() {
    try {
        throw;
    } catch (const oleaut::Error& e) {
        std::cerr << "error " << e.number() << ": " << e.description() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "error: " << oleaut::errorLine(e.what()) << '\n';
    }
    return 1;
}

int runRegister(const std::filesystem::path& libraryFile) {
    try {
        const std::filesystem::path file = libraryOrDefault(libraryFile);
        // The temporary LibraryFile throws error 429 if the file cannot be loaded; the message
        // below is printed only when registerServer returns normally.
        LibraryFile(file).registerServer();
        std::cout << "registered " << file.string() << " in " << com::registryPath().string()
                  << '\n';
        return 0;
    } catch (...) {
        return reportError();
    }
}

int runUnregister(const std::filesystem::path& libraryFile) {
    try {
        const std::filesystem::path file = libraryOrDefault(libraryFile);
        LibraryFile(file).unregisterServer();
        std::cout << "unregistered " << file.string() << " from " << com::registryPath().string()
                  << '\n';
        return 0;
    } catch (...) {
        return reportError();
    }
}

}  // namespace host
