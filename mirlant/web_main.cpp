// mirlant in a web page: the consultant on the page's terminal, printing into mirlant.prn among
// the page's files, with the tutorial linked in and run on the same screen.
#include "mirlant/consultant_program.hpp"
#include "mirlant/linked_tutorial.hpp"
#include "platform/printer_port.hpp"
#include "screen/web/web_program.hpp"

int main() {
    platform::PrintFile printer("mirlant.prn");
    return screen::runWebProgram([&printer](screen::Screen& scr) {
        mirlant::LinkedTutorial tutorial(scr);
        return mirlant::runConsultantProgram(scr, printer, tutorial);
    });
}
