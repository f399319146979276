// vanto: the random-number generator, full-screen with every run going to the printer, or with
// --run one run on standard output.
#include <array>
#include <iostream>

#include "platform/command_line.hpp"
#include "platform/printer_choice.hpp"
#include "platform/signals.hpp"
#include "screen/terminal/terminal_options.hpp"
#include "screen/terminal/terminal_program.hpp"
#include "vanto/main_menu.hpp"
#include "vanto/run_command.hpp"

namespace {

// The kind and its name=value settings are not part of this option; they are taken from the
// operands.
constexpr platform::OptionSpec kRunOption{"run"};
constexpr platform::OptionSpec kCsvOption{"csv"};
// The parser gets this table, and main asks for the program's own options through the same
// constants, so a name is spelled in one place.
constexpr std::array kOptions{platform::kHelpOption,
                              platform::kVersionOption,
                              platform::kPrinterOption,
                              platform::kPrintFileOption,
                              screen::kColoursOption,
                              screen::kNoMouseOption,
                              kRunOption,
                              kCsvOption};

// The kind numbers listed here must agree with the values of GeneratorKind, and the default print
// file with the name main passes to openPrinter. Nothing ties them together, so a change to one
// needs the other.
constexpr std::string_view kUsage =
    "Usage: vanto [--printer NAME | --print-file PATH]\n"
    "               [--colours=rgb|256|16|mono] [--no-mouse]\n"
    "       vanto --run [--csv] KIND [name=value ...]\n"
    "       vanto --help | --version\n"
    "\n"
    "Without --run, the random-number generator runs full-screen in the terminal and\n"
    "prints every run.\n"
    "\n"
    "  --printer NAME     print to the print queue NAME\n"
    "  --print-file PATH  print to the file PATH (default: vanto.prn here)\n"
    "  --colours=MODE     show colours as MODE: rgb (the exact PC colours), 256\n"
    "                     (the nearest of the 256-colour table), 16 (the\n"
    "                     terminal's own colours) or mono; without it, as the\n"
    "                     terminal says\n"
    "  --no-mouse         leave the mouse to the terminal (to select text)\n"
    "  --run KIND         write one run to standard output, byte for byte as it\n"
    "                     is printed; KIND is 1 uniform integers, 2 uniform\n"
    "                     decimals, 3 standard normal, 4 normal, 5 approximate\n"
    "                     1's, 6 exact 1's, 7 treatments, 8 lottery, 9 digits;\n"
    "                     the settings are seed, quantity, minimum, maximum,\n"
    "                     mean, sd, proportion, treatments, picks, largest, as\n"
    "                     the kind's form has them, e.g.\n"
    "                     vanto --run 1 seed=1 quantity=3 minimum=1 maximum=100\n"
    "  --csv              with --run: the values as CSV, the settings as # comments\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n";

constexpr platform::ProgramUsage kProgramUsage{"vanto", kUsage};

}  // namespace

int main(int argc, char** argv) {
    // This comes before anything is parsed or written, so it covers the output of every path
    // below.
    platform::failWritesPastTheSizeLimit();
    const platform::CommandLine line = platform::parseCommandLine(argc, argv, kOptions);
    // Operands are the settings of --run.
    if (auto status = platform::answerCommonOptions(line, kProgramUsage, std::cout, std::cerr,
                                                    line.has(kRunOption.name))) {
        // A status here means the command line has been dealt with, so the program ends before a
        // printer is opened or the terminal is touched.
        return *status;
    }
    if (line.has(kRunOption.name)) {
        // A --run writes to standard output and opens no printer, so printer options are turned
        // down with a status instead of being ignored.
        if (auto status =
                platform::refusePrinterOptions(line, kRunOption.name, kProgramUsage, std::cerr)) {
            return *status;
        }
        // The command returns from here, so the full-screen part is never entered with --run.
        return vanto::runGeneratorCommand(line.operands, line.has(kCsvOption.name), kProgramUsage,
                                          std::cout, std::cerr);
    }
    // The block above always returns, so this point is reached only without --run, where --csv has
    // nothing to act on.
    if (line.has(kCsvOption.name)) {
        return platform::usageError(kProgramUsage, "--csv goes with --run", std::cerr);
    }
    // The printer is chosen before the terminal is taken over: asking the spooler may take a
    // moment.
    const std::unique_ptr<platform::PrinterPort> printer =
        platform::openPrinter(platform::printerRequest(line), "vanto.prn");
    // The lambda holds the printer by reference. The pointer belongs to main and is released only
    // after this call has returned, so it stays valid for the whole session.
    return screen::runTerminalProgram(kProgramUsage, line, [&printer](screen::Screen& scr) {
        return vanto::runVanto(scr, *printer);
    });
}
