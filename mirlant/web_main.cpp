// mirlant in a web page: the consultant on the page's terminal, printing into mirlant.prn among
// the page's files, with the tutorial linked in and run on the same screen.
#include <optional>
#include <string>

#include "mirlant/consultant_program.hpp"
#include "ornex/tutorial.hpp"
#include "platform/printer_port.hpp"
#include "screen/web/web_program.hpp"

int main() {
    platform::PrintFile printer("mirlant.prn");
    return screen::runWebProgram([&printer](screen::Screen& scr) {
        return mirlant::runConsultantProgram(
            scr, printer,
            {[](const std::string& name) { return std::optional<std::string>(name); },
             [&scr](const std::string& /*tutorial*/) {
                 // The tutorial sets window defaults of its own; the consultant's come back
                 // with its screen.
                 const screen::WindowDefaults defaults = scr.windowDefaults();
                 ornex::runTutorial(scr);
                 scr.setWindowDefaults(defaults);
             }});
    });
}
