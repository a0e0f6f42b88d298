/*
 * Keeps the class registry as an ordered map from key to value, read from and written to a
 * plain-text file, and answers which registered class identifiers a name means. load and save are
 * the only file operations; value, set and removeTree work on the map in memory, so changes reach
 * the file only when save is called. The identifier lookups read top-level "X\CLSID" keys.
 */
#include "platform/com/registry.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/com/names.hpp"
#include "platform/files/regular_file.hpp"
#include "platform/oleaut/error.hpp"
#include "platform/oleaut/error_text.hpp"

namespace com {
namespace {

// The first occurrence splits a line, so a value may contain " = " but a key cannot: "A = b = c"
// gives key "A" and value "b = c".
constexpr std::string_view kSeparator = " = ";
// save writes this first; load skips every '#' line, so the header never becomes an entry, and any
// other comment lines in the file are lost on the next save.
constexpr std::string_view kHeader =
    "# Class registry of in-process libraries: one \"KEY = VALUE\" entry per line.\n";

// Every failure to read, parse or write the registry file is thrown as a path/file access error
// that names the file.
[[noreturn]] void fileError(const std::filesystem::path& file, std::string_view what) {
    throw oleaut::Error(oleaut::kPathFileAccessError,
                        "registry " + oleaut::echoedPath(file.string()) + ": " + std::string(what));
}

// The match must continue with a backslash, so root "CLSID\{A}" covers "CLSID\{A}\InprocServer32"
// but not "CLSID\{A}B". The comparison is case-sensitive.
bool isUnder(std::string_view key, std::string_view root) {
    return key.size() > root.size() && key.substr(0, root.size()) == root &&
           key[root.size()] == '\\';
}

}  // namespace

// An environment variable set to the empty string counts as unset.
std::filesystem::path registryPath() {
    if (const char* file = std::getenv("KALVIK_REGISTRY"); file && *file) return file;
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        config = std::filesystem::path(home) / ".config";
    } else {
        throw oleaut::Error(oleaut::kPathFileAccessError,
                            "no registry file: set KALVIK_REGISTRY, XDG_CONFIG_HOME or HOME");
    }
    return config / "kalvik" / "registry";
}

Registry Registry::load(const std::filesystem::path& file) {
    Registry registry;
    // Only a regular file is read: a FIFO there would keep every command waiting for a writer.
    const files::RegularFile opened = files::openRegularFile(file);
    if (!opened.file) {
        if (opened.found.kind == files::Kind::Absent) return registry;
        const std::optional<std::string> why = files::whyNoRegularFile(opened.found);
        // The "not a file" message is used only when a reason is given and no system error was
        // recorded; any other failure is reported as unreadable.
        if (why && opened.found.error == 0) fileError(file, *why + ", not a file");
        fileError(file, "cannot be read");
    }
    const std::optional<std::string> text = files::readAll(opened.file.get());
    if (!text) fileError(file, "cannot be read");
    std::istringstream in(*text);
    std::string line;
    // number counts every line, skipped ones included, so it matches the line number in the file.
    // A later line with the same key replaces the earlier value, and a line of blanks fails as
    // malformed.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const size_t separator = line.find(kSeparator);
        if (separator == std::string::npos || separator == 0)
            fileError(file, "line " + std::to_string(number) + " is not \"KEY = VALUE\"");
        registry.entries_[line.substr(0, separator)] = line.substr(separator + kSeparator.size());
    }
    return registry;
}

// Errors from the folder check and from create_directories are ignored here; a folder that still
// cannot hold the file shows up as a failed mkstemp.
void Registry::save(const std::filesystem::path& file) const {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) fileError(file, "is a folder, not a file");
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written to a file of this writer's own beside the registry and renamed over it, so that a
    // reader never sees half a registry and writers at the same time never share a file.
    std::string temporary = file.string() + ".XXXXXX";
    // mkstemp replaces the XXXXXX in temporary with the name it created and makes the file
    // readable only by its owner, hence the fchmod. The file is then reopened by name as a stream.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) fileError(file, "cannot be written");
    ::fchmod(fd, 0644);
    ::close(fd);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << kHeader;
        // Entries come out in the map's key order, so a saved registry is sorted by key.
        for (const auto& [key, value] : entries_)
            out << key << kSeparator << value << '\n';
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            fileError(file, "cannot be written");
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        fileError(file, "cannot be replaced");
    }
}

std::optional<std::string> Registry::value(std::string_view key) const {
    // The map's comparator is not transparent, so lookup needs a std::string key.
    const auto found = entries_.find(std::string(key));
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void Registry::set(std::string_view key, std::string_view value) {
    entries_[std::string(key)] = std::string(value);
}

void Registry::removeTree(std::string_view key) {
    // Example: removing "CLSID\{A}" erases "CLSID\{A}" and "CLSID\{A}\InprocServer32" but keeps
    // "CLSID\{A}B".
    std::erase_if(entries_, [&](const auto& entry) {
        return entry.first == key || isUnder(entry.first, key);
    });
}

std::vector<std::string> registeredClassIdentifiers(const Registry& registry) {
    std::vector<std::string> found;
    constexpr std::string_view kClsidLeaf = "\\CLSID";
    for (const auto& [key, value] : registry.entries()) {
        // Requires a non-empty part before "\CLSID"; the suffix test is case-sensitive.
        if (key.size() <= kClsidLeaf.size() || !key.ends_with(kClsidLeaf)) continue;
        std::string identifier = key.substr(0, key.size() - kClsidLeaf.size());
        // Only top-level keys count: "Lib.Cls\CLSID" gives "Lib.Cls", while "CLSID\{...}\CLSID" is
        // skipped because its rest holds a backslash.
        if (identifier.find('\\') == std::string::npos) found.push_back(std::move(identifier));
    }
    return found;
}

std::vector<std::string> matchingClassIdentifiers(const Registry& registry, std::string_view name) {
    const bool qualified = name.find('.') != std::string_view::npos;
    // An unqualified name must match a whole last part: "ras_potr" becomes ".ras_potr", which
    // matches "Lib.Ras_Potr" but not "Lib.XRas_Potr". It never matches an identifier without a
    // point.
    const std::string wanted = foldCase(qualified ? name : "." + std::string(name));
    std::vector<std::string> found;
    for (std::string& identifier : registeredClassIdentifiers(registry)) {
        const std::string folded = foldCase(identifier);
        if (qualified ? folded == wanted : folded.ends_with(wanted))
            found.push_back(std::move(identifier));
    }
    return found;
}

std::optional<std::string> findClassIdentifier(const Registry& registry, std::string_view name) {
    std::vector<std::string> found = matchingClassIdentifiers(registry, name);
    // An ambiguous name gives nullopt, the same as an unknown one.
    if (found.size() != 1) return std::nullopt;
    return std::move(found.front());
}

}  // namespace com
