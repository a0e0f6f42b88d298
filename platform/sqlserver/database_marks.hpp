#pragma once
// The databases a server keeps carry no mark in their header (application id 0), whatever the
// database or backup they came from was marked as: a program that knows its own files by a mark (a
// demonstration database by its application id) never takes one of the server's for its own.

#include <string>

namespace sqlserver {

// The statement that clears a database's mark.
inline constexpr const char* kNoMark = "PRAGMA application_id = 0";

// Clears the mark of a database's file that the server keeps, waiting for nobody. Whether it is
// done with: cleared, unmarked already, one that SQLite's door does not open as a database (a
// file missing, a FIFO, one beside side files that are no plain files, not a database), which no
// use of it opens either, or one that cannot be written (read only, damaged); not while another
// connection holds it, to be tried again.
[[nodiscard]] bool clearMark(const std::string& dataFile);

}  // namespace sqlserver
