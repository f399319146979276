// vanto: the random-number generator. Everything it makes goes to the printer, here the print
// file vanto.prn in the current directory.
#include "platform/printer_port.hpp"
#include "screen/terminal_program.hpp"
#include "vanto/main_menu.hpp"

int main() {
    return screen::runTerminalProgram("vanto", [](screen::Screen& scr) {
        platform::PrintFile printer("vanto.prn");
        return vanto::runVanto(scr, printer);
    });
}
