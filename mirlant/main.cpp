// mirlant: the statistics consultant.
#include "mirlant/consultant.hpp"
#include "mirlant/consultation.hpp"
#include "mirlant/help_window.hpp"
#include "platform/child_program.hpp"
#include "platform/files.hpp"
#include "platform/printer_choice.hpp"
#include "screen/terminal_program.hpp"

int main() {
    // The spooler's queue, or the print file in the current directory when there is none.
    const std::unique_ptr<platform::PrinterPort> printer = platform::openPrinter({}, "mirlant.prn");
    return screen::runTerminalProgram("mirlant", [&printer](screen::Screen& scr) {
        // One key table for all of the consultant's scroll windows.
        screen::ScrollKeyTable scrollKeys;
        mirlant::HelpWindow help(scr, scrollKeys);
        const mirlant::HelpHook showHelp = [&help](const std::string& keyword,
                                                   const std::string& fallback,
                                                   screen::MessageLine& messageLine) {
            help.showHelp(keyword, fallback, messageLine);
        };
        platform::SystemDateTime clock;
        mirlant::Consultation consultation(scrollKeys, *printer, clock, showHelp);

        mirlant::ConsultantParts parts;
        parts.openHelpFile = [&help] { return help.openHelpFile(); };
        parts.showHelp = showHelp;
        parts.runConsultingSession = [&consultation](mirlant::Sounds& sounds,
                                                     screen::MessageLine& messageLine) {
            consultation.runSession(sounds, messageLine);
        };
        mirlant::Consultant consultant(
            scr,
            {[](const std::string& name) {
                 // The current directory first; then beside mirlant itself, so that the
                 // tutorial starts from any directory.
                 auto path = platform::findInCurrentDirectory(name);
                 return path ? path : platform::findBesideExecutable(name);
             },
             [](const std::string& path) { platform::runChildProgram(path); }},
            std::move(parts));
        return consultant.run();
    });
}
