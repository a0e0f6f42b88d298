// vendrel: the installer of the demonstration edition. It shows Form1 on the display and ends when
// the window is closed.

#include "installer/form1/form1.hpp"
#include "platform/files/program_folder.hpp"
#include "platform/sqlserver/driver.hpp"
#include "platform/ui/mode.hpp"

#include <exception>
#include <iostream>

int main() {
    try {
        // The database server's ODBC driver, as installed on the machine.
        sqlserver::installDriver();
        // A window program: without a display that opens it fails, naming the display.
        if (ui::mode() != ui::Mode::Window) ui::setMode(ui::Mode::Window);
        vendrel::Form1 window(files::programFolder().string());
        window.form.Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "vendrel: " << e.what() << std::endl;
        return 1;
    }
}
