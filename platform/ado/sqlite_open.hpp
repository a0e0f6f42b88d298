#pragma once
// The one door through which every SQLite file of the system is opened, under the system's own
// VFS (see sqlite_vfs.hpp).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/database_files.hpp"

struct sqlite3;

namespace ado::sqlite {

// Opens the file at path with SQLite's open flags (SQLITE_OPEN_READWRITE ...): the handle, or
// null when it cannot be opened, why saying what kept it (the handle closed).
[[nodiscard]] sqlite3* openFile(const std::filesystem::path& path, int flags, std::string& why);

// Why the door would refuse to open the file at path as a database, asked before anything is made
// there: a path SQLite cannot take (too long with its journal's suffix, links that go round), a
// database file that is no regular file (or is missing, unless missing is allowed), a side file
// that is anything but a regular file of one name, a journal naming a super-journal; nothing when
// it would open it. Looks at the files only, never opens one.
[[nodiscard]] std::optional<std::string> whyCannotOpen(const std::filesystem::path& path,
                                                       files::Missing missing);

// The file a handle the door opened has open as its database, told by the descriptor SQLite
// opened, never by its path afterwards; nothing for a handle that has no such file.
[[nodiscard]] std::optional<files::FileId> fileOpenedBy(sqlite3* db);

// A process that holds a database file works on that file only: from expectFile for a path (as
// spelt, made absolute) until the matching forgetFile, every opening of the path as a database, by
// any connection of the process in any of its modules, refuses another file there before SQLite
// reads it ("... is no longer the database this program works on"). A path reached by another
// spelling is not looked at.
void expectFile(const std::filesystem::path& path, const files::FileId& file);
void forgetFile(const std::filesystem::path& path, const files::FileId& file);

// What made a call on a handle fail with the result code: a full disk, naming the database, for an
// I/O error whose system error says so; what the VFS refused on the way when it refused something;
// else SQLite's message.
[[nodiscard]] std::string whyFailed(sqlite3* db, int code);

// A reason as a failure gives it after naming the file it failed on ("cannot open database \"X\": "
// and the reason), so that every file is named once: the door's refusals begin by naming the file
// they are about, and one about that same file is given without its name ("the path is longer
// ...", "it is a FIFO (named pipe), not a database file"); any other reason as it is.
[[nodiscard]] std::string reasonAfterNaming(const std::filesystem::path& file,
                                            std::string_view why);

}  // namespace ado::sqlite
