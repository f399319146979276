// mirlant: the statistics consultant.
#include "mirlant/consultant.hpp"
#include "mirlant/help_window.hpp"
#include "platform/child_program.hpp"
#include "platform/files.hpp"
#include "screen/terminal_program.hpp"

int main() {
    return screen::runTerminalProgram("mirlant", [](screen::Screen& scr) {
        // One key table for all of the consultant's scroll windows.
        screen::ScrollKeyTable scrollKeys;
        mirlant::HelpWindow help(scr, scrollKeys);
        mirlant::ConsultantParts parts;
        parts.openHelpFile = [&help] { return help.openHelpFile(); };
        parts.showHelp = [&help](const std::string& keyword, const std::string& fallback,
                                 screen::MessageLine& messageLine) {
            help.showHelp(keyword, fallback, messageLine);
        };
        mirlant::Consultant consultant(
            scr,
            {[](const std::string& name) {
                 return platform::findInCurrentDirectory(name).has_value();
             },
             [](const std::string& path) { platform::runChildProgram(path); }},
            std::move(parts));
        return consultant.run();
    });
}
