// mirlant: the statistics consultant.
#include <cstdio>
#include <iostream>
#include <new>

#include "platform/child_program.hpp"
#include "platform/files.hpp"
#include "platform/signals.hpp"
#include "screen/ncurses_backend.hpp"
#include "shell/consultant.hpp"

namespace {

int runConsultant() {
    std::string error;
    // On failure the backend is null and the reason printed comes from error.
    auto backend = screen::openTerminal(error);
    if (!backend) {
        std::cerr << "mirlant: " << error << '\n';
        return 1;
    }
    platform::ignoreInterruptKeys();
    // Declared after the backend it refers to, so it is destroyed before it.
    screen::Screen scr(*backend);
    shell::Consultant consultant(
        scr, {[](const std::string& name) {
                  return platform::findInCurrentDirectory(name).has_value();
              },
              [](const std::string& path) { platform::runChildProgram(path); }});
    return consultant.run();
}

}  // namespace

int main() {
    try {
        // By the time the handler runs, unwinding has destroyed the locals of runConsultant, the
        // screen and backend among them, before the message is written.
        return runConsultant();
    } catch (const std::bad_alloc&) {
        std::fputs("Insufficient memory to run the program\n", stderr);
        return 1;
    }
}
