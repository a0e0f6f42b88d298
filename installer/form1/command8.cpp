// Command8: relinking every workstation's file in the folder of Text6 to the database of Combo1,
// the window waiting for each step as for the server's other answers.

#include "installer/form1/form1.hpp"
#include "installer/form1/relink.hpp"

#include <functional>

namespace vendrel {

void Form1::Command8_Click() {
    relinkWorkstations(Text6.Text(), *SqlConnection, {Text1.Text(), Combo1.Text()},
                       {Label9, Label8, [this] { form.Refresh(); },
                        [this](const std::function<void()>& step) { form.waitFor(step); }});
}

}  // namespace vendrel
