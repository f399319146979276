// report_probe: the REPORT WINDOW on the terminal back end with the longest report that the
// recommendation text in the current directory can give, for the terminal-output benchmark.
// The window's own keys work: F10 prints to mirlant.prn, ESC ends the program.
#include "consult/report_assembly.hpp"
#include "report_run.hpp"
#include "screen/terminal/terminal_program.hpp"

int main() {
    const std::string text(consult::kRecommendationFile);
    const consult::ConsultationChoices choices = mirlant::bench::longestReport(text);
    return screen::runTerminalProgram("report_probe", {}, [&choices](screen::Screen& screen) {
        platform::PrintFile printer("mirlant.prn");
        platform::SystemDateTime clock;
        mirlant::bench::confirmAndShowReport(screen, choices, printer, clock);
        return 0;
    });
}
