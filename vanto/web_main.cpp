// vanto in a web page: the random-number generator on the page's terminal, every run printed
// into vanto.prn among the page's files.
#include "platform/printer_port.hpp"
#include "screen/web/web_program.hpp"
#include "vanto/main_menu.hpp"

int main() {
    platform::PrintFile printer("vanto.prn");
    return screen::runWebProgram(
        [&printer](screen::Screen& scr) { return vanto::runVanto(scr, printer); });
}
