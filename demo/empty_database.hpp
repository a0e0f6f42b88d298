#pragma once
// A database to start from: the schema and the procedures of the demonstration, with no rows.

#include <string>

namespace kalvik::demo {

// Makes the database in a new file at path, in one transaction. Anything at the path or at one of
// its SQLite side files (a file, a link even leading nowhere, a FIFO, a folder) is refused before
// anything is made, with error 58 naming it and what it is, and stays as it is. The file is made
// exclusively and carries no demonstration mark, so that kalvik demo never replaces it; a build
// that fails removes it while it is still the file made.
void createEmptyDatabase(const std::string& path);

}  // namespace kalvik::demo
