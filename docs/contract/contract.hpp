#pragma once
// The library's database contract as data: for each calculation, the procedures and tables it
// reads with the columns it reads from them, and the tables it writes with the columns it writes.
// The names come from the library's own column lists and database constants.

#include <string>
#include <string_view>
#include <vector>

namespace kalvik::contract {

using Names = std::vector<std::string>;

// One source or target of a calculation: the procedures or tables of its variants (the first the
// actual one), what the columns are to it, and when it is used.
struct Access {
    Names objects;
    std::string how;  // "reads", "appends rows", "writes back in place", "runs"
    Names columns;
    std::string when;  // empty: always
    // The columns are a list the calculation shares with another source, of which it takes those
    // the table has.
    bool columnsTheTableHas = false;
    // The objects are run one after the other, rather than one of them by the variant.
    bool inOrder = false;
};

struct Calculation {
    std::string name;  // "Ras_Potr.Ras_Calc_Potr"
    std::vector<Access> accesses;
};

[[nodiscard]] std::vector<Calculation> calculations();

// The journal every calculation writes through Open_RST.LogFileVs_FSB.
[[nodiscard]] std::vector<Access> journal();

}  // namespace kalvik::contract
