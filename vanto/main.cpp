// vanto: the random-number generator. Everything it makes goes to the printer: the print
// spooler's queue, or the print file vanto.prn in the current directory when there is none.
#include "platform/printer_choice.hpp"
#include "screen/terminal_program.hpp"
#include "vanto/main_menu.hpp"

int main() {
    const auto printer = platform::openPrinter({}, "vanto.prn");
    return screen::runTerminalProgram(
        "vanto", [&printer](screen::Screen& scr) { return vanto::runVanto(scr, *printer); });
}
