// vanto: the random-number generator. Everything it makes goes to the printer, here the print
// file vanto.prn in the current directory.
#include <cstdio>
#include <iostream>
#include <new>

#include "platform/printer_port.hpp"
#include "platform/signals.hpp"
#include "screen/ncurses_backend.hpp"
#include "vanto/shell.hpp"

namespace {

int runProgram() {
    std::string error;
    auto backend = screen::openTerminal(error);
    if (!backend) {
        std::cerr << "vanto: " << error << '\n';
        return 1;
    }
    platform::ignoreInterruptKeys();
    screen::Screen scr(*backend);
    platform::PrintFile printer("vanto.prn");
    return vanto::runVanto(scr, printer);
}

}  // namespace

int main() {
    try {
        return runProgram();
    } catch (const std::bad_alloc&) {
        std::fputs("Insufficient memory to run the program\n", stderr);
        return 1;
    }
}
