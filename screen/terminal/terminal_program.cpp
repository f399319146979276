// Opens the terminal, runs a program on it and reports how it failed.
#include "terminal_program.hpp"

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "ncurses_backend.hpp"

namespace screen {
namespace {

int runOnTerminal(const char* name, const std::function<int(Screen&)>& program) {
    std::string error;
    auto backend = openTerminal(error);
    if (!backend) {
        std::cerr << name << ": " << error << '\n';
        return 1;
    }
    Screen scr(*backend);
    return program(scr);
}

}  // namespace

int runTerminalProgram(const char* name, const std::function<int(Screen&)>& program) {
    try {
        return runOnTerminal(name, program);
    } catch (const std::bad_alloc&) {
        std::fputs("Insufficient memory to run the program\n", stderr);
        return 1;
    } catch (const std::exception& e) {
        // By now unwinding has closed the back end: the message lands on the normal screen.
        std::fprintf(stderr, "%s: stopped by an unexpected error: %s\n", name, e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unexpected error\n", name);
        return 1;
    }
}

}  // namespace screen
