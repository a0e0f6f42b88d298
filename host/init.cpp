// kalvik init PATH: a new database with the tables and procedures a calculation needs, no rows.

#include <iostream>

#include "demo/empty_database.hpp"
#include "host/commands.hpp"

namespace host {

int runInit(const std::string& databaseFile) {
    try {
        kalvik::demo::createEmptyDatabase(databaseFile);
        std::cout << "made " << databaseFile
                  << ": the tables and procedures a calculation needs, with no rows (see "
                     "docs/database.md)\n";
        return 0;
    } catch (...) {
        return reportError();
    }
}

}  // namespace host
