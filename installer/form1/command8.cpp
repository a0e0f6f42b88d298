// Command8: relinking every workstation's file in the folder of Text6 to the database of Combo1,
// the window waiting for each step as for the server's other answers.

#include "installer/form1/form1.hpp"
#include "installer/form1/relink.hpp"

#include <functional>

namespace vendrel {

// A database whose last check the server could not answer is checked again first.
void Form1::Command8_Click() {
    if (!databaseChecked_ && !recheckChosenDatabase()) return;
    relinkWorkstations(Text6.Text(), *SqlConnection, {Text1.Text(), Combo1.Text()},
                       {Label9, Label8, [this] { form.Refresh(); },
                        [this](const std::function<void()>& step) { form.waitFor(step); }});
}

}  // namespace vendrel
