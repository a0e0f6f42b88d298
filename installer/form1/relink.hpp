#pragma once
// Relinking the workstation files to the chosen database: each file loses its old ODBC links,
// gets a new connection row, and links anew every server table that the server's list names for
// its workstation, with a primary index over the list's key columns.

#include "platform/ado/connection.hpp"
#include "platform/ui/form.hpp"

#include <functional>
#include <string>

namespace vendrel {

// The server and database of this installation (the texts of Text1 and Combo1).
struct Installation {
    std::string server;
    std::string database;
};

// Where the relinking shows its progress: the file on one line, the table on the next, what
// redraws the window (without taking input) after each change, and what runs each step on the
// file and the server while the window waits for it (ui::Form::waitFor); without it the steps
// just run.
struct RelinkProgress {
    ui::Label& fileLine;   // Label9
    ui::Label& tableLine;  // Label8
    std::function<void()> redraw;
    std::function<void(const std::function<void()>&)> wait = nullptr;
};

// How far the relinking of one file got.
enum class Relinked {
    None,    // left untouched: it cannot be opened, or its list cannot be read or is empty
    InPart,  // relinked, but some of its steps or rows failed
    Whole,   // every step and row done
};

// Relinks one workstation file through the connection to the chosen database. Failures show the
// box "Error in DeleteLinks()" and the relinking goes on with the next step; a file that cannot be
// opened, whose list cannot be read or is empty is left untouched.
[[nodiscard]] Relinked RelinkMdbTables(const std::string& path, const std::string& code,
                                       ado::Connection& server, const Installation& installation,
                                       const RelinkProgress& progress);

// The driver: relinks, compacts and (for .mdb files) builds every workstation's file in the
// folder, then tells how many were relinked whole (links, connection row and compaction), and how
// many were not. Returns the count of those relinked whole, which the box has shown.
int relinkWorkstations(const std::string& folder, ado::Connection& server,
                       const Installation& installation, const RelinkProgress& progress);

}  // namespace vendrel
