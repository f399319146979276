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

// Runs a caller's program on a newly opened terminal and turns failures into exit codes. The
// overload with a command line reads the options first, then hands over to the other, whose try
// block surrounds the opening of the terminal as well as the program.
int runOnTerminal(std::string_view name, const TerminalOptions& options,
                  const std::function<int(Screen&)>& program) {
    std::string error;
    auto backend = openTerminal(options, error);
    if (!backend) {
        std::cerr << name << ": " << error << '\n';
        return 1;
    }
    // Declared after backend, so it is destroyed first and the back end outlives the screen that
    // uses it.
    Screen scr(*backend);
    return program(scr);
}

}  // namespace

int runTerminalProgram(const std::string& name, const TerminalOptions& options,
                       const std::function<int(Screen&)>& program) {
    try {
        return runOnTerminal(name, options, program);
    } catch (const std::bad_alloc&) {
        // A fixed text, so no string has to be built when memory has run out.
        std::fputs("Insufficient memory to run the program\n", stderr);
        return 1;
    } catch (const std::exception& e) {
        // By now unwinding has closed the back end: the message lands on the normal screen.
        std::fprintf(stderr, "%s: stopped by an unexpected error: %s\n", name.c_str(), e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unexpected error\n", name.c_str());
        return 1;
    }
}

int runTerminalProgram(const platform::ProgramUsage& usage, const platform::CommandLine& line,
                       const std::function<int(Screen&)>& program) {
    std::string problem;
    const std::optional<TerminalOptions> options = terminalOptions(line, problem);
    // Wrong options end here, before the terminal is opened.
    if (!options) return platform::usageError(usage, problem, std::cerr);
    return runTerminalProgram(std::string(usage.program), *options, program);
}

}  // namespace screen
