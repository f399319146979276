// mirlant: the statistics consultant.
#include "mirlant/consultant.hpp"
#include "platform/child_program.hpp"
#include "platform/files.hpp"
#include "screen/terminal_program.hpp"

int main() {
    return screen::runTerminalProgram("mirlant", [](screen::Screen& scr) {
        mirlant::Consultant consultant(
            scr, {[](const std::string& name) {
                      return platform::findInCurrentDirectory(name).has_value();
                  },
                  [](const std::string& path) { platform::runChildProgram(path); }});
        return consultant.run();
    });
}
