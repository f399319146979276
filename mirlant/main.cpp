// mirlant: the statistics consultant, full-screen or, with --report, a report on standard output.
#include <array>
#include <iostream>

#include "consult/report_assembly.hpp"
#include "mirlant/consultant_program.hpp"
#include "mirlant/report_command.hpp"
#include "platform/child_program.hpp"
#include "platform/command_line.hpp"
#include "platform/data_files.hpp"
#include "platform/files.hpp"
#include "platform/printer_choice.hpp"
#include "platform/signals.hpp"
#include "screen/terminal/terminal_options.hpp"
#include "screen/terminal/terminal_program.hpp"

namespace {

// Parses the command line and takes one of two paths. With --report it writes a report to standard
// output and touches neither terminal nor printer. Otherwise it opens the printer, takes over the
// terminal and runs the consultant there, with the tutorial as a child program. Help, version and
// usage errors end the program before either path starts.
constexpr platform::OptionSpec kReportOption{"report", true};
// A plain switch, tested with has, whereas --report carries the answers as its value.
constexpr platform::OptionSpec kPrintOption{"print"};
constexpr std::array kOptions{platform::kHelpOption,
                              platform::kVersionOption,
                              platform::kPrinterOption,
                              platform::kPrintFileOption,
                              screen::kColoursOption,
                              screen::kNoMouseOption,
                              kReportOption,
                              kPrintOption};

// SUITE_DATA_DIR is joined to its neighbours as adjacent literals, so the build must define it as
// a quoted string.
constexpr std::string_view kUsage =
    "Usage: mirlant [--printer NAME | --print-file PATH]\n"
    "               [--colours=rgb|256|16|mono] [--no-mouse]\n"
    "       mirlant --report ANSWERS [--print]\n"
    "       mirlant --help | --version\n"
    "\n"
    "Without --report, the statistics consultant runs full-screen in the terminal.\n"
    "\n"
    "  --printer NAME     print to the print queue NAME\n"
    "  --print-file PATH  print to the file PATH (default: mirlant.prn here)\n"
    "  --colours=MODE     show colours as MODE: rgb (the exact PC colours), 256\n"
    "                     (the nearest of the 256-colour table), 16 (the\n"
    "                     terminal's own colours) or mono; without it, as the\n"
    "                     terminal says\n"
    "  --no-mouse         leave the mouse to the terminal (to select text)\n"
    "  --report ANSWERS   write the report for the nine answers of a session, in\n"
    "                     box order and separated by commas: sampling,\n"
    "                     independence, focus, complexity, dependent level,\n"
    "                     independent level, cases, variables, sub-samples\n"
    "                     (e.g. 1,1,3,2,4,1,100,1,2)\n"
    "  --print            with --report: write the bytes the printer receives\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "The data files mirlant.txt and mirlant.hlp are looked for in the current\n"
    "directory, beside the program, then in the installed data folder\n"
    "  " SUITE_DATA_DIR "\n";

constexpr platform::ProgramUsage kProgramUsage{"mirlant", kUsage};

// The tutorial as the suite installs it, run as a child program with the terminal's options
// that mirlant was given.
class ChildTutorial final : public mirlant::TutorialLauncher {
  public:
    explicit ChildTutorial(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}
    // An empty result is not an error here: the menu's tutorial action then shows its own message
    // and waits for a key.
    std::optional<std::string> find() override {
        return platform::findSuiteProgram(mirlant::kTutorialProgram);
    }
    // The consultant calls this between suspending and resuming its screen, so the child has the
    // terminal to itself meanwhile.
    void run(const std::string& path) override { platform::runChildProgram(path, arguments_); }

  private:
    std::vector<std::string> arguments_;
};

int runConsultant(const platform::CommandLine& line, platform::PrinterPort& printer) {
    return screen::runTerminalProgram(kProgramUsage, line, [&line, &printer](screen::Screen& scr) {
        // Lives in the callback's frame, so it outlasts the consultant that keeps a reference to
        // it.
        ChildTutorial tutorial(screen::terminalArguments(line));
        return mirlant::runConsultantProgram(scr, printer, tutorial);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first so that it holds for both the report and the full-screen run.
    platform::failWritesPastTheSizeLimit();
    const platform::CommandLine line = platform::parseCommandLine(argc, argv, kOptions);
    // The test is whether a status is present, not its value, so a status of 0 ends the program
    // too.
    if (auto status = platform::answerCommonOptions(line, kProgramUsage, std::cout, std::cerr)) {
        return *status;
    }
    if (const auto answers = line.value(kReportOption.name)) {
        // The report goes to standard output even with --print, so a choice of printer would have
        // no effect and is refused.
        if (auto status = platform::refusePrinterOptions(line, kReportOption.name, kProgramUsage,
                                                         std::cerr)) {
            return *status;
        }
        const platform::SystemDateTime clock;
        return mirlant::runReportCommand(
            {*answers, line.has(kPrintOption.name),
             platform::findDataFile(consult::kRecommendationFile), clock},
            kProgramUsage, std::cout, std::cerr);
    }
    // Reached only without --report, where --print has nothing to act on.
    if (line.has(kPrintOption.name)) {
        return platform::usageError(kProgramUsage, "--print goes with --report", std::cerr);
    }
    // The printer is chosen before the terminal is taken over: asking the spooler may take a
    // moment.
    const std::unique_ptr<platform::PrinterPort> printer =
        platform::openPrinter(platform::printerRequest(line), "mirlant.prn");
    // main keeps ownership of the printer and passes a reference, so the port stays open until the
    // consultant has ended.
    return runConsultant(line, *printer);
}
