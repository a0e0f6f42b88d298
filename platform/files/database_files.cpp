/*
 * Sorts what lies at a path with a single stat, lstat or fstat call, and turns the result into
 * reasons why a path cannot serve as a database's file or a side file. lookAt and lookAtOpen fill
 * a Look through lookFrom. The why functions give words to follow the path, or nothing when the
 * path may be used. databaseOfSideFile combines them to find the database file a side-file path
 * belongs to.
 */
#include "platform/files/database_files.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace files {
namespace {

Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return Kind::Regular;
    if (S_ISDIR(mode)) return Kind::Folder;
    if (S_ISLNK(mode)) return Kind::SymbolicLink;
    if (S_ISFIFO(mode)) return Kind::Fifo;
    if (S_ISSOCK(mode)) return Kind::Socket;
    // Character and block devices are both reported as Device.
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Kind::Device;
    return Kind::Other;
}

Look lookFrom(int rc, const struct stat& found) {
    // st_nlink is counted as the file's names.
    if (rc == 0) return {kindOf(found.st_mode), found.st_nlink, 0};
    // ENOENT gives the default Look, Absent with no error. Any other failure keeps errno, with the
    // kind Other; errno is read straight after the call that set it.
    if (errno == ENOENT) return {};
    return {Kind::Other, 0, errno};
}

// What a file that is not a regular one is, in words.
std::string kindInWords(const Look& found) {
    switch (found.kind) {
        case Kind::Folder:
            return "is a folder";
        case Kind::SymbolicLink:
            return "is a symbolic link";
        case Kind::Fifo:
            return "is a FIFO (named pipe)";
        case Kind::Socket:
            return "is a socket";
        case Kind::Device:
            return "is a device";
        case Kind::Absent:
            return "does not exist";
        case Kind::Regular:
        case Kind::Other:
            break;
    }
    // Regular and Other fall through to here. An Other that carries an error gives the system's
    // text for that error in brackets, and an Other without one gives the general words.
    if (found.error != 0)
        return std::string("cannot be looked at (") + std::strerror(found.error) + ")";
    return "is no regular file";
}

}  // namespace

Look lookAt(const std::filesystem::path& path, Links links) noexcept {
    struct stat found {};
    const int rc =
        links == Links::Follow ? ::stat(path.c_str(), &found) : ::lstat(path.c_str(), &found);
    return lookFrom(rc, found);
}

Look lookAtOpen(int descriptor) noexcept {
    struct stat found {};
    return lookFrom(::fstat(descriptor, &found), found);
}

std::optional<std::string> whyNoRegularFile(const Look& found) {
    if (found.kind == Kind::Regular) return std::nullopt;
    return kindInWords(found);
}

std::optional<std::string> whyNoSideFile(const Look& found) {
    if (found.kind == Kind::Absent) return std::nullopt;
    if (found.kind != Kind::Regular) return kindInWords(found);
    // A regular file with 2 names gives "has 2 names (hard links)", and one with a single name
    // passes.
    if (found.names > 1) return "has " + std::to_string(found.names) + " names (hard links)";
    return std::nullopt;
}

std::optional<std::string> whyNoDatabaseFile(const Look& found, Missing missing) {
    // A missing file passes only when Allowed; otherwise whyNoRegularFile gives "does not exist".
    if (found.kind == Kind::Absent && missing == Missing::Allowed) return std::nullopt;
    return whyNoRegularFile(found);
}

std::optional<std::filesystem::path> databaseOfSideFile(const std::filesystem::path& path) {
    const std::string& named = path.native();
    // The suffixes are tried in order: "x.db-wal" checks "x.db", which counts only when a regular
    // file, links followed, is there.
    for (const std::string_view suffix : kSideFileSuffixes) {
        if (!named.ends_with(suffix)) continue;
        const std::filesystem::path database = named.substr(0, named.size() - suffix.size());
        if (!whyNoDatabaseFile(lookAt(database, Links::Follow), Missing::Refused)) return database;
    }
    return std::nullopt;
}

}  // namespace files
