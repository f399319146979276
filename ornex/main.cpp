// ornex: the tutorial of the statistics consultant, started from its menu or from the shell.
#include <array>
#include <iostream>

#include "ornex/tutorial.hpp"
#include "platform/command_line.hpp"
#include "screen/terminal/terminal_program.hpp"

namespace {

constexpr std::array kOptions{platform::kHelpOption, platform::kVersionOption};

constexpr std::string_view kUsage =
    "Usage: ornex\n"
    "       ornex --help | --version\n"
    "\n"
    "The tutorial of the mirlant statistics consultant, full-screen in the terminal.\n"
    "Any other argument is ignored.\n"
    "\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n";

constexpr platform::ProgramUsage kProgramUsage{"ornex", kUsage};

}  // namespace

int main(int argc, char** argv) {
    // The tutorial takes no arguments: it ignores what it does not know, operands included,
    // and always ends with 0 once it has run.
    const platform::CommandLine line =
        platform::parseCommandLine(argc, argv, kOptions, platform::WrongArguments::Ignored);
    if (auto status =
            platform::answerCommonOptions(line, kProgramUsage, std::cout, std::cerr, true)) {
        return *status;
    }
    return screen::runTerminalProgram("ornex", ornex::runTutorial);
}
