// ornex: the tutorial of the statistics consultant, started from its menu or from the shell.
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "ornex/tutorial.hpp"
#include "platform/command_line.hpp"
#include "screen/terminal/terminal_options.hpp"
#include "screen/terminal/terminal_program.hpp"

namespace {

constexpr std::array kOptions{platform::kHelpOption, platform::kVersionOption,
                              screen::kColoursOption, screen::kNoMouseOption};

constexpr std::string_view kUsage =
    "Usage: ornex [--colours=rgb|256|16|mono] [--no-mouse]\n"
    "       ornex --help | --version\n"
    "\n"
    "The tutorial of the mirlant statistics consultant, full-screen in the terminal.\n"
    "Any other argument is ignored.\n"
    "\n"
    "  --colours=MODE  show colours as MODE: rgb (the exact PC colours), 256 (the\n"
    "                  nearest of the 256-colour table), 16 (the terminal's own\n"
    "                  colours) or mono; without it, as the terminal says\n"
    "  --no-mouse      leave the mouse to the terminal (to select text)\n"
    "  -h, --help      show this help and exit\n"
    "  --version       show the version and exit\n";

constexpr platform::ProgramUsage kProgramUsage{"ornex", kUsage};

}  // namespace

int main(int argc, char** argv) {
    // The tutorial takes no arguments: it ignores what it does not know, operands included,
    // and always ends with 0 once it has run.
    platform::CommandLine line =
        platform::parseCommandLine(argc, argv, kOptions, platform::WrongArguments::Ignored);
    if (auto status =
            platform::answerCommonOptions(line, kProgramUsage, std::cout, std::cerr, true)) {
        return *status;
    }
    // So is a colour mode it does not know: the colours are then as the terminal says.
    std::string problem;
    if (!screen::terminalOptions(line, problem)) {
        std::erase_if(line.options, [](const auto& option) {
            return option.first == screen::kColoursOption.name;
        });
    }
    return screen::runTerminalProgram(kProgramUsage, line, ornex::runTutorial);
}
