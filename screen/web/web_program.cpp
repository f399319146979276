// Opens the page's terminal, runs a program on it and hands the page its end.
#include "web_program.hpp"

#include <emscripten.h>

#include "web_backend.hpp"

// clang-format off
EM_JS(void, suite_ended, (int code), { Module.suiteEnded(code); });
// clang-format on

namespace screen {

int runWebProgram(const std::function<int(Screen&)>& program) {
    int code = 0;
    {
        const std::unique_ptr<Backend> backend = openWebTerminal();
        Screen scr(*backend);
        code = program(scr);
    }
    suite_ended(code);
    return code;
}

}  // namespace screen
