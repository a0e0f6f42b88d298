#pragma once
// What a database's file and its side files may be, judged by one look at what is there (never by
// opening it, so that a FIFO keeps nobody waiting):
// - a side file (a journal, a WAL and its index) is a regular file of one name, or absent: the
//   engine writes into it and deletes it as its database's own, so that a folder, a link, a second
//   name of another file, a FIFO, a socket or a device there would be another's file written over,
//   followed or waited on;
// - a database's file is a regular file, its links followed, or absent where it is to be made.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/identity.hpp"

namespace files {

enum class Kind { Absent, Regular, Folder, SymbolicLink, Fifo, Socket, Device, Other };

// What one look at a path found: its kind and number of names, or the system's error for looking
// (the kind then Other).
struct Look {
    Kind kind = Kind::Absent;
    nlink_t names = 0;
    int error = 0;
};

// The look at a path.
[[nodiscard]] Look lookAt(const std::filesystem::path& path, Links links) noexcept;
// The look at an open file, through its descriptor.
[[nodiscard]] Look lookAtOpen(int descriptor) noexcept;

// Why what a look found is no regular file, in words that follow its path ("is a FIFO (named
// pipe)", "does not exist"); nothing when it is one.
[[nodiscard]] std::optional<std::string> whyNoRegularFile(const Look& found);

// Why what a look found cannot be a side file of a database, in words that follow its path ("is a
// FIFO (named pipe)", "has 2 names (hard links)"); nothing when it may be one.
[[nodiscard]] std::optional<std::string> whyNoSideFile(const Look& found);

// Why what a look found, links followed, cannot be a database's file; nothing when it may be one.
// A missing file may be one only where it is to be made.
enum class Missing { Refused, Allowed };
[[nodiscard]] std::optional<std::string> whyNoDatabaseFile(const Look& found, Missing missing);

// The suffixes of the side files SQLite keeps beside a database's file: its WAL, the WAL's index
// and its rollback journal.
inline constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

// The database's file that a path is a side file of: the path without its suffix, when it ends
// with one and a regular file (links followed) is there, which SQLite may open as a database and
// then take the path for its own side file. Nothing otherwise. Looks, never opens.
[[nodiscard]] std::optional<std::filesystem::path> databaseOfSideFile(
    const std::filesystem::path& path);

// The words that end a refusal of each.
inline constexpr std::string_view kNotASideFile = "not a side file of its database";
inline constexpr std::string_view kNotADatabaseFile = "not a database file";

}  // namespace files
